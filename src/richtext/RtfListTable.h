#pragma once

#include "richtext/RtfReaderState.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QTextListFormat>

#include <optional>

// The lists of a document: the list table (\listtable with its \list and \listlevel
// definitions) and the list override table (\listoverridetable, which gives each list the number
// that paragraphs name with \ls). Also turns old-style numbering (\pn) into a list format.
class RtfListTable {
public:
    // Reading \listtable: each \list and \listlevel ends where the next begins or the table
    // ends.
    void beginList();
    void beginLevel();
    void setListId(int id);
    void setLevelFormat(int nfc);
    void setLevelStart(int start);
    QString& levelText();
    void endLevel();
    void endList();

    // Reading \listoverridetable.
    void beginOverride();
    void setOverrideListId(int id);
    void setOverrideNumber(int ls);

    // The format of level `level` of the list that paragraphs call \ls`ls`.
    std::optional<QTextListFormat> format(int ls, int level) const;

    static QTextListFormat numberingFormat(const RtfNumbering& numbering);

private:
    struct Level {
        int nfc = 0;
        int start = 1;
        QString text; // \leveltext as read: a length, then characters and level placeholders
    };
    struct List {
        int id = 0;
        QList<Level> levels;
    };

    QHash<int, List> m_lists;    // by \listid
    QHash<int, int> m_overrides; // \ls number to \listid
    List m_list;
    Level m_level;
    bool m_listOpen = false;
    bool m_levelOpen = false;
    int m_overrideListId = 0;
    int m_overrideNumber = 0;
};
