#include "richtext/RtfDocumentWriter.h"

#include "platform/SymbolFont.h"
#include "richtext/Indents.h"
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
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (const QTextFrame* child = it.currentFrame())
            collectBlocks(child, blocks);
        else
            blocks.append(it.currentBlock());
    }
}

} // namespace

RtfDocumentWriter::RtfDocumentWriter(const QTextDocument& document) : m_document(document) {}

QByteArray RtfDocumentWriter::write()
{
    collect();
    writeHeader();
    writeFrame(m_document.rootFrame(), false);
    m_out.append("}\n");
    return std::move(m_out);
}

void RtfDocumentWriter::collect()
{
    m_fonts = {m_document.defaultFont().family()};
    const auto addBrush = [this](const QBrush& brush) {
        if (brush.style() != Qt::NoBrush)
            colorIndex(brush.color());
    };
    QList<QTextBlock> blocks;
    collectBlocks(m_document.rootFrame(), blocks);
    for (const QTextBlock& block : std::as_const(blocks)) {
        addBrush(block.blockFormat().background());
        if (const QTextList* list = block.textList(); list && !m_lists.contains(list)) {
            m_lists.append(list);
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (const QString family = familyOf(format); !family.isEmpty())
                fontIndex(family);
            addBrush(format.foreground());
            addBrush(format.background());
        }
    }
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
    RtfEncoder::appendWord(m_out, "deftab",
                           std::max(1, twips(m_document.defaultTextOption().tabStopDistance())));
    m_out.append("\n{\\fonttbl");
    for (qsizetype i = 0; i < m_fonts.size(); ++i) {
        m_out.append('{');
        RtfEncoder::appendWord(m_out, "f", i);
        m_out.append(SymbolFont::isSymbolFont(m_fonts.at(i)) ? "\\ftech\\fcharset2 "
                                                             : "\\fnil\\fcharset0 ");
        RtfEncoder::appendText(m_out, m_fonts.at(i));
        m_out.append(";}");
    }
    m_out.append("}\n{\\colortbl;");
    for (const QColor& color : std::as_const(m_colors)) {
        RtfEncoder::appendWord(m_out, "red", color.red());
        RtfEncoder::appendWord(m_out, "green", color.green());
        RtfEncoder::appendWord(m_out, "blue", color.blue());
        m_out.append(';');
    }
    m_out.append("}\n");
    writeListTables();
}

void RtfDocumentWriter::writeFrame(const QTextFrame* frame, bool inTable)
{
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        const QTextFrame* child = it.currentFrame();
        if (!child) {
            writeBlock(it.currentBlock(), inTable, "\\par");
        } else if (const auto* table = qobject_cast<const QTextTable*>(child); table && !inTable) {
            writeTable(table);
        } else {
            // Tables in tables: their paragraphs become paragraphs of the outer cell.
            writeFrame(child, inTable);
        }
    }
}

void RtfDocumentWriter::writeTable(const QTextTable* table)
{
    const QTextTableFormat format = table->format();
    const int columns = table->columns();
    // Column widths: fixed and percentage widths as given, the rest share what is left of a
    // text width of 17 cm.
    constexpr int TextWidth = 9638;
    const QList<QTextLength> constraints = format.columnWidthConstraints();
    QList<int> widths(columns, 0);
    int known = 0;
    int variable = 0;
    for (int column = 0; column < columns; ++column) {
        const QTextLength length = constraints.value(column);
        if (length.type() == QTextLength::FixedLength)
            widths[column] = twips(length.rawValue());
        else if (length.type() == QTextLength::PercentageLength)
            widths[column] = int(TextWidth * length.rawValue() / 100);
        else
            ++variable;
        known += widths[column];
    }
    const int share = variable ? std::max(360, (TextWidth - known) / variable) : 0;
    const bool border = format.border() > 0;
    for (int row = 0; row < table->rows(); ++row) {
        m_out.append("\\trowd");
        RtfEncoder::appendWord(m_out, "trgaph", twips(format.cellPadding()));
        int right = 0;
        for (int column = 0; column < columns; ++column) {
            if (border)
                m_out.append("\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10"
                             "\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10");
            const QBrush background = table->cellAt(row, column).format().background();
            if (background.style() != Qt::NoBrush)
                RtfEncoder::appendWord(m_out, "clcbpat", colorIndex(background.color()));
            right += widths[column] ? widths[column] : share;
            RtfEncoder::appendWord(m_out, "cellx", right);
        }
        m_out.append('\n');
        for (int column = 0; column < columns; ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            if (cell.row() != row || cell.column() != column) {
                m_out.append("\\pard\\intbl\\cell\n"); // covered by a merged cell
                continue;
            }
            QList<QTextBlock> blocks;
            for (auto it = cell.begin(); !it.atEnd(); ++it) {
                if (const QTextFrame* child = it.currentFrame())
                    collectBlocks(child, blocks);
                else
                    blocks.append(it.currentBlock());
            }
            for (qsizetype i = 0; i < blocks.size(); ++i)
                writeBlock(blocks.at(i), true, i + 1 == blocks.size() ? "\\cell" : "\\par");
        }
        m_out.append("\\row\n");
    }
}

void RtfDocumentWriter::writeBlock(const QTextBlock& block, bool inTable, const char* end)
{
    writeParagraphProperties(block, inTable);
    writeRuns(block);
    m_out.append(end);
    m_out.append('\n');
}

void RtfDocumentWriter::writeParagraphProperties(const QTextBlock& block, bool inTable)
{
    const QTextBlockFormat format = block.blockFormat();
    m_out.append(inTable ? "\\pard\\intbl" : "\\pard");
    const Qt::Alignment alignment = format.alignment();
    if (alignment & Qt::AlignHCenter)
        m_out.append("\\qc");
    else if (alignment & Qt::AlignJustify)
        m_out.append("\\qj");
    else if (alignment & Qt::AlignRight)
        m_out.append("\\qr");
    QtIndents qt = Indents::of(format);
    const QTextList* list = block.textList();
    if (list)
        qt.leftMargin += list->format().indent() * m_document.indentWidth();
    const RtfIndents rtf = RtfLimits::indents(Indents::toRtf(qt));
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
        if (height > 0 && height != 100) {
            RtfEncoder::appendWord(m_out, "sl", std::lround(height * 240 / 100));
            m_out.append("\\slmult1");
        }
        break;
    case QTextBlockFormat::FixedHeight:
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
    qsizetype index = m_fonts.indexOf(family);
    if (index < 0) {
        index = m_fonts.size();
        m_fonts.append(family);
    }
    return int(index);
}

int RtfDocumentWriter::colorIndex(const QColor& color)
{
    const QRgb rgb = color.rgb();
    auto found = m_colorIndexes.constFind(rgb);
    if (found != m_colorIndexes.cend())
        return *found;
    m_colors.append(QColor::fromRgb(rgb));
    const int index = int(m_colors.size());
    m_colorIndexes.insert(rgb, index);
    return index;
}

int RtfDocumentWriter::twips(qreal pixels)
{
    return int(std::lround(pixels * Indents::TwipsPerPixel));
}

QString RtfDocumentWriter::familyOf(const QTextCharFormat& format) const
{
    return format.fontFamilies().toStringList().value(0);
}
