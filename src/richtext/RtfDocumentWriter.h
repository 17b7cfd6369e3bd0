#pragma once

#include "richtext/Footnotes.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>

class QTextBlock;
class QTextCharFormat;
class QTextDocument;
class QTextFragment;
class QTextFrame;
class QTextImageFormat;
class QTextList;
class QTextTable;
class QTextTableCell;

// Writes one document as RTF (see RtfWriter.h): first it collects the fonts, colours and lists
// that the document uses, then it writes the header with their tables and the body.
class RtfDocumentWriter {
public:
    explicit RtfDocumentWriter(const QTextDocument& document);
    ~RtfDocumentWriter();

    QByteArray write();

private:
    void collect();
    void collectFrom(const QTextDocument& document);
    void writeHeader();
    void writeListTables();
    // `tableDepth`: 0 outside tables, 1 in a table, 2 in a table in a table, ...
    void writeFrame(const QTextFrame* frame, int tableDepth);
    void writeTable(const QTextTable* table, int tableDepth);
    void writeRowDefinition(const QTextTable* table, int row, const QList<int>& cellEdges);
    void writeCell(const QTextTableCell& cell, int tableDepth);
    void writeBlock(const QTextBlock& block, int tableDepth, const char* end);
    void writeParagraphStart(int tableDepth);
    void writeParagraphProperties(const QTextBlock& block, int tableDepth);
    void writeListNumber(const QTextBlock& block, const QTextList* list);
    void writeRuns(const QTextBlock& block);
    void writeCharProperties(const QTextCharFormat& format);
    void writePicture(const QTextImageFormat& format);

    // footnotes and endnotes (RtfNoteWriter.cpp)
    void collectNote(const QTextFragment& reference);
    void writeNoteSettings();
    void writeNoteReference(const QTextFragment& reference);
    void writeNoteNumber(const QTextCharFormat& format);

    int fontIndex(const QString& family);
    int colorIndex(const QColor& color);
    QString familyOf(const QTextCharFormat& format) const;
    static int twips(qreal pixels);

    static constexpr int DefaultFontIndex = 0;

    const QTextDocument& m_document;
    QByteArray m_out;
    QStringList m_fonts;    // \fN: N is the index; 0 is the document's default font
    QList<QColor> m_colors; // \cfN: N - 1 is the index; 0 is the automatic colour
    QHash<QRgb, int> m_colorIndexes;
    QList<const QTextList*> m_lists; // \lsN: N - 1 is the index

    // The notes' texts as documents, by the position of their reference marks.
    std::map<int, std::unique_ptr<QTextDocument>> m_notes;
    const QTextDocument* m_resources; // whose pictures are written: the document or a note's
    bool m_inNote = false;
    // How notes are numbered: as the first note of each kind says.
    std::optional<Footnotes::Numbering> m_footnoteNumbering;
    std::optional<Footnotes::Numbering> m_endnoteNumbering;
};
