#pragma once

#include "richtext/RtfContent.h"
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

// The RTF reader's content put into a QTextDocument at a cursor. Text of one format is collected
// and inserted in one piece.
//
// A paragraph's format is set when the paragraph ends. The new paragraph after a \par is only
// made when something comes to fill it, so a document that ends with \par has no empty paragraph
// after its last one, and a table cell that ends with \par\cell none either. A row takes its
// definition when it ends, as a table in a table defines its rows only after their cells
// ({\*\nesttableprops ... \nestrow}).
class RtfDocumentBuilder : public RtfContent {
public:
    // Tables nested deeper than this put their cells into the cells of the deepest one.
    static constexpr int MaxTableDepth = 16;

    explicit RtfDocumentBuilder(const QTextCursor& cursor);

    RtfRowDefinition& rowDefinition(bool nested) override
    {
        return nested ? m_nestedRowDefinition : m_rowDefinition;
    }

    void appendText(QStringView text, const QTextCharFormat& format, bool hidden,
                    int tableDepth) override;
    void insertPicture(const RtfPicture& picture, int tableDepth) override;
    void insertRun(const QString& text, const QTextCharFormat& format, int tableDepth) override;
    bool replaceLastRun(const QString& text, const QTextCharFormat& format) override;
    void endParagraph(QTextBlockFormat format, const ListMembership* list, int tableDepth) override;
    bool paragraphHasContent() const override { return m_blockHasContent && !m_pendingBreak; }
    void breakPage() override;
    void endCell(int tableDepth, QTextBlockFormat format, const ListMembership* list) override;
    void endRow(int tableDepth) override;
    void finish(const QTextBlockFormat& format, const ListMembership* list) override;

    // Leaves every table: what comes next goes after the outermost one.
    void leaveTables() { enterTables(0); }
    // The character format of the text read last, which a new paragraph takes.
    const QTextCharFormat& textFormat() const { return m_textFormat; }
    void setTextFormat(const QTextCharFormat& format) { m_textFormat = format; }
    bool pageBreakPending() const { return m_pageBreakHere || m_pageBreakNext; }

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
