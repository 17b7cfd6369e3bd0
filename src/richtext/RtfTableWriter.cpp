// The RTF writer's tables: each row with its cell definition, merged cells as \clmgf/\clmrg and
// \clvmgf/\clvmrg, and tables in tables as Word writes them (\itap, \nestcell, \nestrow), with
// a paragraph break after each inner row for readers that do not read tables in tables.

#include "richtext/RtfDocumentWriter.h"
#include "richtext/RtfEncoder.h"

#include <QTextTable>

void RtfDocumentWriter::writeTable(const QTextTable* table, int tableDepth)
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
    QList<int> edges;
    int right = 0;
    for (const int width : std::as_const(widths)) {
        right += width ? width : share;
        edges.append(right);
    }

    const bool nested = tableDepth > 1;
    for (int row = 0; row < table->rows(); ++row) {
        if (!nested) {
            writeRowDefinition(table, row, edges);
            m_out.append('\n');
        }
        for (int column = 0; column < columns; ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            if (cell.row() == row && cell.column() == column) {
                writeCell(cell, tableDepth);
            } else {
                // Covered by a merged cell: empty, and merged by the row's definition.
                writeParagraphStart(tableDepth);
                m_out.append(nested ? "\\nestcell\n" : "\\cell\n");
            }
        }
        if (nested) {
            // After the cells, as a table in a table has it.
            m_out.append("{\\*\\nesttableprops");
            writeRowDefinition(table, row, edges);
            m_out.append("\\nestrow}{\\nonesttables\\par}\n");
        } else {
            m_out.append("\\row\n");
        }
    }
}

void RtfDocumentWriter::writeRowDefinition(const QTextTable* table, int row,
                                           const QList<int>& cellEdges)
{
    const QTextTableFormat format = table->format();
    const bool border = format.border() > 0;
    m_out.append("\\trowd");
    RtfEncoder::appendWord(m_out, "trgaph", twips(format.cellPadding()));
    for (int column = 0; column < table->columns(); ++column) {
        if (border)
            m_out.append("\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10"
                         "\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10");
        const QTextTableCell cell = table->cellAt(row, column);
        if (cell.columnSpan() > 1)
            m_out.append(column == cell.column() ? "\\clmgf" : "\\clmrg");
        if (cell.rowSpan() > 1)
            m_out.append(row == cell.row() ? "\\clvmgf" : "\\clvmrg");
        const QBrush background = cell.format().background();
        if (background.style() != Qt::NoBrush)
            RtfEncoder::appendWord(m_out, "clcbpat", colorIndex(background.color()));
        RtfEncoder::appendWord(m_out, "cellx", cellEdges.at(column));
    }
}

void RtfDocumentWriter::writeCell(const QTextTableCell& cell, int tableDepth)
{
    const char* end = tableDepth > 1 ? "\\nestcell" : "\\cell";
    bool ended = false;
    for (auto it = cell.begin(); !it.atEnd(); ++it) {
        const QTextFrame* child = it.currentFrame();
        if (const auto* table = qobject_cast<const QTextTable*>(child)) {
            writeTable(table, tableDepth + 1);
        } else if (child) {
            writeFrame(child, tableDepth);
        } else {
            auto next = it;
            ++next;
            ended = next.atEnd();
            writeBlock(it.currentBlock(), tableDepth, ended ? end : "\\par");
        }
    }
    if (!ended) {
        writeParagraphStart(tableDepth);
        m_out.append(end);
        m_out.append('\n');
    }
}
