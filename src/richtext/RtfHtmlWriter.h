#pragma once

#include "richtext/RtfContent.h"
#include "richtext/RtfDocumentBuilder.h"

#include <QByteArray>
#include <QString>
#include <QTextDocument>

#include <memory>
#include <optional>
#include <vector>

// The RTF reader's content written as HTML without a QTextDocument for the text: the HTML is the
// one that QTextDocument::toHtml() gives for the document that RtfDocumentBuilder makes of the
// same content, in UTF-8. Paragraphs and their runs are written by the writer itself; a table
// is read into a small document of its own, whose HTML stands in its place.
//
// Lists, pictures, notes and page breaks at a table's edge are not written: once the content
// holds one, complete() is false and the caller reads the document instead.
class RtfHtmlWriter : public RtfContent {
public:
    // `sizeHint`: the size of the RTF, for the room that its text takes.
    explicit RtfHtmlWriter(qsizetype sizeHint = 0);
    ~RtfHtmlWriter() override;

    RtfRowDefinition& rowDefinition(bool nested) override;
    void appendText(QStringView text, const QTextCharFormat& format, bool hidden,
                    int tableDepth) override;
    void insertPicture(const RtfPicture& picture, int tableDepth) override;
    void insertRun(const QString& text, const QTextCharFormat& format, int tableDepth) override;
    bool replaceLastRun(const QString& text, const QTextCharFormat& format) override;
    void endParagraph(QTextBlockFormat format, const ListMembership* list, int tableDepth) override;
    bool paragraphHasContent() const override;
    void breakPage() override;
    void endCell(int tableDepth, QTextBlockFormat format, const ListMembership* list) override;
    void endRow(int tableDepth) override;
    void finish(const QTextBlockFormat& format, const ListMembership* list) override;

    bool complete() const { return m_complete; }

    // The whole HTML page; `defaultFontName` is the document's default font (\deff), if any.
    QByteArray html(const QString& defaultFontName) const;

private:
    struct Run {
        qsizetype begin = 0; // in m_text
        qsizetype end = 0;
        QTextCharFormat format;
        bool hidden = false;
    };

    // A paragraph, or a table when `table` is set.
    struct Part {
        QTextBlockFormat format;
        QTextCharFormat charFormat; // what an empty paragraph shows
        std::size_t firstRun = 0;
        std::size_t endRun = 0;
        bool skippedWhenEmpty = false; // Qt writes no empty paragraph right before or after a table
        std::unique_ptr<QTextDocument> table;
    };

    void beginContent();
    void newParagraph(const QTextCharFormat& charFormat, bool skippedWhenEmpty);
    void applyParagraph(QTextBlockFormat format);
    bool toTable(int tableDepth);
    void startTable();
    void endTable();
    void giveUp() { m_complete = false; }

    struct Styles;
    void writeParagraph(QByteArray& out, const Part& part, Styles& styles) const;
    bool rightToLeft(const Part& part) const;

    bool m_complete = true;
    QString m_text;
    std::vector<Run> m_runs;
    std::vector<Part> m_parts; // the last one is being read
    QTextCharFormat m_textFormat;
    bool m_pendingBreak = false;
    bool m_blockHasContent = false;
    bool m_pageBreakHere = false;
    bool m_pageBreakNext = false;

    RtfRowDefinition m_rowDefinition;
    RtfRowDefinition m_nestedRowDefinition;
    std::unique_ptr<QTextDocument> m_tableDocument;
    std::optional<RtfDocumentBuilder> m_table;
};
