#pragma once

#include "richtext/RtfReaderState.h"
#include "richtext/RtfTableRows.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextListFormat>

#include <vector>

class QTextList;
class QTextTable;

// Where the RTF reader puts what it reads: text runs, paragraphs, lists, tables and pictures go
// into a QTextDocument at a cursor. Text of one format is collected and inserted in one piece.
//
// A paragraph's format is set when the paragraph ends (\par), as RTF gives paragraph properties
// for the paragraph that a \par closes. The new paragraph after a \par is only made when
// something comes to fill it, so a document that ends with \par has no empty paragraph after
// its last one, and a table cell that ends with \par\cell none either.
//
// Content comes with its table depth (\itap): 0 outside tables, 1 in a table, 2 in a table in a
// cell of that table, and so on. A row takes its definition when it ends, as a table in a table
// defines its rows only after their cells ({\*\nesttableprops ... \nestrow}).
class RtfDocumentBuilder {
public:
    // Tables nested deeper than this put their cells into the cells of the deepest one.
    static constexpr int MaxTableDepth = 16;

    explicit RtfDocumentBuilder(const QTextCursor& cursor);

    // The row definition (\trowd ... \cellx) of the next row of a table at depth 1, or, when
    // `nested`, of the row of a table in a table that the next \nestrow ends.
    RtfRowDefinition& rowDefinition(bool nested)
    {
        return nested ? m_nestedRowDefinition : m_rowDefinition;
    }

    void appendText(QStringView text, const QTextCharFormat& format, int tableDepth);
    void appendHiddenText(QStringView text, const QTextCharFormat& format, int tableDepth);
    void insertImage(const QTextImageFormat& format, int tableDepth);
    // A run that stays a run of its own, such as a note's mark; replaceLastRun() replaces it
    // while nothing has come after it.
    void insertRun(const QString& text, const QTextCharFormat& format, int tableDepth);
    bool replaceLastRun(const QString& text, const QTextCharFormat& format);

    // A list that a paragraph belongs to: paragraphs with the same key share one list. A key
    // that is `contiguous` only joins the list of the paragraph just before.
    struct ListMembership {
        QString key;
        QTextListFormat format;
        bool contiguous = false;
    };

    void endParagraph(QTextBlockFormat format, const ListMembership* list, int tableDepth);
    bool paragraphHasContent() const { return m_blockHasContent && !m_pendingBreak; }
    // The paragraph being read (or the next one, after a \par) starts on a new page.
    void breakPage();
    // \cell ends a cell at depth 1, \nestcell one at depth 2 or more; \row and \nestrow rows.
    void endCell(int tableDepth, QTextBlockFormat format, const ListMembership* list);
    void endRow(int tableDepth);

    // The end of the input: the last paragraph takes `format` unless a \par has ended it.
    void finish(const QTextBlockFormat& format, const ListMembership* list);

private:
    // A table being read, the outermost first: where its content goes and what comes next.
    struct OpenTable {
        QTextTable* table = nullptr;
        int row = 0;
        int column = 0;
        bool rowEnded = false;
        bool cellEnded = false;
        RtfTableRows::TableGrid grid;
    };

    void append(QStringView text, const QTextCharFormat& format, bool hidden, int tableDepth);
    void flushText();
    void beginContent(int tableDepth);
    void enterTables(int tableDepth);
    void applyParagraph(QTextBlockFormat format, const ListMembership* list);
    void startTable();
    void startRow(OpenTable& open);
    void nextCell(OpenTable& open);
    void leaveTable();
    void moveToCell(const OpenTable& open);

    QTextCursor m_cursor;
    QString m_text;
    QTextCharFormat m_textFormat;
    bool m_textHidden = false;
    bool m_pendingBreak = false;
    bool m_blockHasContent = false;
    bool m_pageBreakHere = false;
    bool m_pageBreakNext = false;
    int m_lastRunStart = -1; // of the run that insertRun() inserted
    int m_lastRunEnd = -1;

    // Qt deletes a list when its last paragraph goes, as merging cells can make it do.
    QHash<QString, QPointer<QTextList>> m_lists;
    QPointer<QTextList> m_previousList;
    QString m_previousListKey;

    RtfRowDefinition m_rowDefinition;
    RtfRowDefinition m_nestedRowDefinition;
    std::vector<OpenTable> m_tables;
};
