/*
 * Writes a QTextDocument as RTF. write() first collects the fonts, colours and lists that are in
 * use, so the header tables exist before any text refers to their indexes. It then writes the
 * header and walks the root frame, writing each block as a paragraph and each QTextTable one table
 * depth deeper. Font 0 is the document's default font, to match \deff0. Colours start at index 1,
 * because \colortbl opens with an empty entry. The notes section frame is skipped both when
 * collecting and when writing.
 */
#include "richtext/RtfDocumentWriter.h"

#include "platform/SymbolFont.h"
#include "richtext/Indents.h"
#include "richtext/NotesSection.h"
#include "richtext/RtfEncoder.h"
#include "richtext/RtfLimits.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <cmath>

namespace {

// All blocks of a frame in document order, those of nested frames and tables included.
void collectBlocks(const QTextFrame* frame, QList<QTextBlock>& blocks)
{
    // Walks the frame's children in order, recursing into child frames.
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (const QTextFrame* child = it.currentFrame()) {
            // Blocks inside the notes section are not collected, so their fonts and colours do not
            // enter the tables through this walk.
            if (!NotesSection::isSection(child))
                collectBlocks(child, blocks);
        } else {
            blocks.append(it.currentBlock());
        }
    }
}

} // namespace

RtfDocumentWriter::RtfDocumentWriter(const QTextDocument& document)
    : m_document(document)
    , m_resources(&document)
{
}

RtfDocumentWriter::~RtfDocumentWriter() = default;

QByteArray RtfDocumentWriter::write()
{
    collect();
    writeHeader();
    writeFrame(m_document.rootFrame(), 0);
    m_out.append("}\n");
    return std::move(m_out);
}

void RtfDocumentWriter::collect()
{
    // Puts the default family first, so it has index 0, the font that \deff0 names.
    m_fonts = {m_document.defaultFont().family()};
    collectFrom(m_document);
}

void RtfDocumentWriter::collectFrom(const QTextDocument& document)
{
    // Only a brush with a style registers its colour; a NoBrush colour is not written.
    const auto addBrush = [this](const QBrush& brush) {
        if (brush.style() != Qt::NoBrush)
            colorIndex(brush.color());
    };
    QList<QTextBlock> blocks;
    collectBlocks(document.rootFrame(), blocks);
    for (const QTextBlock& block : std::as_const(blocks)) {
        addBrush(block.blockFormat().background());
        // Lists are kept in the order of their first block.
        if (const QTextList* list = block.textList(); list && !m_lists.contains(list)) {
            m_lists.append(list);
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (const QString family = familyOf(format); !family.isEmpty())
                fontIndex(family);
            addBrush(format.foreground());
            addBrush(format.background());
            // Notes are collected only while walking m_document itself; for any other document
            // passed in, only fonts and colours are gathered.
            if (Footnotes::isReference(format) && &document == &m_document)
                collectNote(it.fragment());
        }
    }
    // A second pass registers table cell backgrounds: a block inside a table adds its cell's
    // background, and blocks outside tables have no current table.
    for (const QTextBlock& block : std::as_const(blocks)) {
        QTextCursor cursor(block);
        if (const QTextTable* table = cursor.currentTable())
            addBrush(table->cellAt(cursor).format().background());
    }
}

void RtfDocumentWriter::writeHeader()
{
    m_out.reserve(m_document.characterCount() * 2 + 4096);
    m_out.append("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1");
    // The default tab width is at least 1 twip.
    RtfEncoder::appendWord(m_out, "deftab",
                           std::max(1, twips(m_document.defaultTextOption().tabStopDistance())));
    m_out.append("\n{\\fonttbl");
    for (qsizetype i = 0; i < m_fonts.size(); ++i) {
        m_out.append('{');
        RtfEncoder::appendWord(m_out, "f", i);
        // Fonts that SymbolFont reports as symbol fonts are written as \ftech with charset 2; all
        // others are written as \fnil with charset 0.
        m_out.append(SymbolFont::isSymbolFont(m_fonts.at(i)) ? "\\ftech\\fcharset2 "
                                                             : "\\fnil\\fcharset0 ");
        RtfEncoder::appendText(m_out, m_fonts.at(i));
        m_out.append(";}");
    }
    // The empty entry before the first ';' is index 0, so m_colors[i] has index i + 1, as
    // colorIndex() returns.
    m_out.append("}\n{\\colortbl;");
    for (const QColor& color : std::as_const(m_colors)) {
        RtfEncoder::appendWord(m_out, "red", color.red());
        RtfEncoder::appendWord(m_out, "green", color.green());
        RtfEncoder::appendWord(m_out, "blue", color.blue());
        m_out.append(';');
    }
    m_out.append("}\n");
    writeListTables();
    writeNoteSettings();
}

void RtfDocumentWriter::writeFrame(const QTextFrame* frame, int tableDepth)
{
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        const QTextFrame* child = it.currentFrame();
        if (!child) {
            if (!NotesSection::followsSection(it.currentBlock()))
                writeBlock(it.currentBlock(), tableDepth, "\\par");
        } else if (NotesSection::isSection(child)) {
            continue; // made from the notes that the marks carry, which are written with them
        } else if (const auto* table = qobject_cast<const QTextTable*>(child)) {
            // A table's content is written one table depth deeper.
            writeTable(table, tableDepth + 1);
        } else {
            // Other frames add no depth; their blocks are written as ordinary paragraphs.
            writeFrame(child, tableDepth);
        }
    }
}

void RtfDocumentWriter::writeBlock(const QTextBlock& block, int tableDepth, const char* end)
{
    writeParagraphProperties(block, tableDepth);
    writeRuns(block);
    m_out.append(end);
    m_out.append('\n');
}

void RtfDocumentWriter::writeParagraphStart(int tableDepth)
{
    // \pard resets paragraph properties. \itap is only needed beyond depth 1, since \intbl alone
    // means depth 1.
    m_out.append(tableDepth > 0 ? "\\pard\\intbl" : "\\pard");
    if (tableDepth > 1)
        RtfEncoder::appendWord(m_out, "itap", tableDepth);
}

void RtfDocumentWriter::writeParagraphProperties(const QTextBlock& block, int tableDepth)
{
    const QTextBlockFormat format = block.blockFormat();
    writeParagraphStart(tableDepth);
    const Qt::Alignment alignment = format.alignment();
    // Left alignment is the default after \pard, so nothing is written for it.
    if (alignment & Qt::AlignHCenter)
        m_out.append("\\qc");
    else if (alignment & Qt::AlignJustify)
        m_out.append("\\qj");
    else if (alignment & Qt::AlignRight)
        m_out.append("\\qr");
    QtIndents qt = Indents::of(format);
    const QTextList* list = block.textList();
    // A list adds its indent level times the document's indent width to the left margin. For
    // example, level 2 with an indent width of 40 px adds 80 px.
    if (list)
        qt.leftMargin += list->format().indent() * m_document.indentWidth();
    const RtfIndents rtf = RtfLimits::indents(Indents::toRtf(qt));
    // Zero values are left out, because \pard has already reset them to zero.
    if (rtf.left)
        RtfEncoder::appendWord(m_out, "li", rtf.left);
    if (rtf.first)
        RtfEncoder::appendWord(m_out, "fi", rtf.first);
    if (rtf.right)
        RtfEncoder::appendWord(m_out, "ri", rtf.right);
    if (const int before = twips(format.topMargin()))
        RtfEncoder::appendWord(m_out, "sb", before);
    if (const int after = twips(format.bottomMargin()))
        RtfEncoder::appendWord(m_out, "sa", after);
    const qreal height = format.lineHeight();
    switch (format.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        // The default 100% is omitted; \sl is given in 240ths of a line, so 150% gives 360 with
        // \slmult1.
        if (height > 0 && height != 100) {
            RtfEncoder::appendWord(m_out, "sl", std::lround(height * 240 / 100));
            m_out.append("\\slmult1");
        }
        break;
    case QTextBlockFormat::FixedHeight:
        // A fixed height is written as a negative \sl, which means an exact spacing, and a minimum
        // height as a positive one.
        RtfEncoder::appendWord(m_out, "sl", -twips(height));
        m_out.append("\\slmult0");
        break;
    case QTextBlockFormat::MinimumHeight:
        RtfEncoder::appendWord(m_out, "sl", twips(height));
        m_out.append("\\slmult0");
        break;
    default:
        break;
    }
    if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        m_out.append("\\pagebb");
    if (format.background().style() != Qt::NoBrush)
        RtfEncoder::appendWord(m_out, "cbpat", colorIndex(format.background().color()));
    // Each tab's kind word comes before its \tx; left tabs have no kind word.
    for (const QTextOption::Tab& tab : format.tabPositions()) {
        if (tab.type == QTextOption::RightTab)
            m_out.append("\\tqr");
        else if (tab.type == QTextOption::CenterTab)
            m_out.append("\\tqc");
        else if (tab.type == QTextOption::DelimiterTab)
            m_out.append("\\tqdec");
        RtfEncoder::appendWord(m_out, "tx", twips(tab.position));
    }
    if (list)
        writeListNumber(block, list);
    if (!m_out.endsWith('}'))
        m_out.append(' '); // ends the last control word; after a group it would be text
}

int RtfDocumentWriter::fontIndex(const QString& family)
{
    // A linear search; a family seen for the first time is appended and takes the next index.
    qsizetype index = m_fonts.indexOf(family);
    if (index < 0) {
        index = m_fonts.size();
        m_fonts.append(family);
    }
    return int(index);
}

int RtfDocumentWriter::colorIndex(const QColor& color)
{
    // QColor::rgb() is always opaque, so colours that differ only in alpha share one entry.
    const QRgb rgb = color.rgb();
    auto found = m_colorIndexes.constFind(rgb);
    if (found != m_colorIndexes.cend())
        return *found;
    m_colors.append(QColor::fromRgb(rgb));
    // The index is the size after appending, so the first colour gets 1.
    const int index = int(m_colors.size());
    m_colorIndexes.insert(rgb, index);
    return index;
}

int RtfDocumentWriter::twips(qreal pixels)
{
    // Rounds to the nearest whole twip.
    return int(std::lround(pixels * Indents::TwipsPerPixel));
}

QString RtfDocumentWriter::familyOf(const QTextCharFormat& format) const
{
    // Takes the first family; a format with no families gives an empty string, and collectFrom()
    // then adds no font.
    return format.fontFamilies().toStringList().value(0);
}
