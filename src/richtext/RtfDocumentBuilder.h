#pragma once

#include "richtext/RtfReaderState.h"

#include <QHash>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextListFormat>

class QTextList;
class QTextTable;

// Where the RTF reader puts what it reads: text runs, paragraphs, lists, tables and pictures go
// into a QTextDocument at a cursor. Text of one format is collected and inserted in one piece.
//
// A paragraph's format is set when the paragraph ends (\par), as RTF gives paragraph properties
// for the paragraph that a \par closes. The new paragraph after a \par is only made when
// something comes to fill it, so a document that ends with \par has no empty paragraph after
// its last one, and a table cell that ends with \par\cell none either.
class RtfDocumentBuilder {
public:
    explicit RtfDocumentBuilder(const QTextCursor& cursor);

    // The row definition (\trowd ... \cellx) that the next table row takes.
    RtfRowDefinition& rowDefinition() { return m_rowDefinition; }

    void appendText(QStringView text, const QTextCharFormat& format, bool inTable);
    void appendHiddenText(QStringView text, const QTextCharFormat& format, bool inTable);
    void insertImage(const QTextImageFormat& format, bool inTable);
    // A run that stays a run of its own, such as a note's mark; replaceLastRun() replaces it
    // while nothing has come after it.
    void insertRun(const QString& text, const QTextCharFormat& format, bool inTable);
    bool replaceLastRun(const QString& text, const QTextCharFormat& format);

    // A list that a paragraph belongs to: paragraphs with the same key share one list. A key
    // that is `contiguous` only joins the list of the paragraph just before.
    struct ListMembership {
        QString key;
        QTextListFormat format;
        bool contiguous = false;
    };

    void endParagraph(QTextBlockFormat format, const ListMembership* list, bool inTable);
    bool paragraphHasContent() const { return m_blockHasContent && !m_pendingBreak; }
    // The paragraph being read (or the next one, after a \par) starts on a new page.
    void breakPage();
    void endCell(QTextBlockFormat format, const ListMembership* list);
    void endRow();

    // The end of the input: the last paragraph takes `format` unless a \par has ended it.
    void finish(const QTextBlockFormat& format, const ListMembership* list);

private:
    void append(QStringView text, const QTextCharFormat& format, bool hidden, bool inTable);
    void flushText();
    void beginContent(bool inTable);
    void applyParagraph(QTextBlockFormat format, const ListMembership* list);
    void startTable();
    void startRow();
    void nextCell();
    void setCellBackgrounds();
    void leaveTable();
    void moveToCell();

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

    QHash<QString, QTextList*> m_lists;
    QTextList* m_previousList = nullptr;
    QString m_previousListKey;

    RtfRowDefinition m_rowDefinition;
    QTextTable* m_table = nullptr;
    int m_row = 0;
    int m_column = 0;
    bool m_rowEnded = false;
    bool m_cellEnded = false;
};
