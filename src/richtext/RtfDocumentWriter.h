#pragma once

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class QTextBlock;
class QTextCharFormat;
class QTextDocument;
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

    QByteArray write();

private:
    void collect();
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

    int fontIndex(const QString& family);
    int colorIndex(const QColor& color);
    QString familyOf(const QTextCharFormat& format) const;
    static int twips(qreal pixels);

    const QTextDocument& m_document;
    QByteArray m_out;
    QStringList m_fonts;    // \fN: N is the index; 0 is the document's default font
    QList<QColor> m_colors; // \cfN: N - 1 is the index; 0 is the automatic colour
    QHash<QRgb, int> m_colorIndexes;
    QList<const QTextList*> m_lists; // \lsN: N - 1 is the index
};
