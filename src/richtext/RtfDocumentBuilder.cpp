#include "richtext/RtfDocumentBuilder.h"

#include "richtext/HiddenText.h"
#include "richtext/RtfTableRows.h"

#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <algorithm>

RtfDocumentBuilder::RtfDocumentBuilder(const QTextCursor& cursor) : m_cursor(cursor)
{
    m_blockHasContent = !m_cursor.block().text().isEmpty();
}

void RtfDocumentBuilder::appendText(QStringView text, const QTextCharFormat& format, bool inTable)
{
    append(text, format, false, inTable);
}

void RtfDocumentBuilder::appendHiddenText(QStringView text, const QTextCharFormat& format,
                                          bool inTable)
{
    append(text, format, true, inTable);
}

void RtfDocumentBuilder::append(QStringView text, const QTextCharFormat& format, bool hidden,
                                bool inTable)
{
    if (text.isEmpty())
        return;
    beginContent(inTable);
    if (hidden != m_textHidden || format != m_textFormat) {
        flushText();
        m_textFormat = format;
        m_textHidden = hidden;
    }
    m_text.append(text);
    m_blockHasContent = true;
}

void RtfDocumentBuilder::insertImage(const QTextImageFormat& format, bool inTable)
{
    beginContent(inTable);
    flushText();
    m_cursor.insertImage(format);
    m_blockHasContent = true;
}

void RtfDocumentBuilder::flushText()
{
    if (m_text.isEmpty())
        return;
    if (m_textHidden)
        m_cursor.insertText(QString(QChar::ObjectReplacementCharacter),
                            HiddenText::objectFormat(m_textFormat, m_text));
    else
        m_cursor.insertText(m_text, m_textFormat);
    m_text.truncate(0);
}

void RtfDocumentBuilder::beginContent(bool inTable)
{
    if (inTable) {
        if (!m_table)
            startTable();
        else if (m_rowEnded)
            startRow();
        else if (m_cellEnded)
            nextCell();
    } else if (m_table) {
        leaveTable();
    }
    if (m_pendingBreak) {
        flushText();
        m_cursor.insertBlock(QTextBlockFormat(), m_textFormat);
        m_pendingBreak = false;
        m_blockHasContent = false;
        m_pageBreakHere = m_pageBreakNext;
        m_pageBreakNext = false;
    }
}

void RtfDocumentBuilder::endParagraph(QTextBlockFormat format, const ListMembership* list,
                                      bool inTable)
{
    beginContent(inTable);
    flushText();
    applyParagraph(std::move(format), list);
    m_pendingBreak = true;
}

void RtfDocumentBuilder::breakPage()
{
    if (m_pendingBreak)
        m_pageBreakNext = true;
    else
        m_pageBreakHere = true;
}

void RtfDocumentBuilder::applyParagraph(QTextBlockFormat format, const ListMembership* list)
{
    if (m_pageBreakHere) {
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        m_pageBreakHere = false;
    }
    if (!list) {
        m_cursor.setBlockFormat(format);
        m_previousList = nullptr;
        return;
    }
    QTextList* target = m_lists.value(list->key);
    if (target && list->contiguous && target != m_previousList)
        target = nullptr;
    if (target) {
        format.setObjectIndex(target->objectIndex());
        m_cursor.setBlockFormat(format);
    } else {
        m_cursor.setBlockFormat(format);
        target = m_cursor.createList(list->format);
        m_lists.insert(list->key, target);
    }
    m_previousList = target;
}

void RtfDocumentBuilder::endCell(QTextBlockFormat format, const ListMembership* list)
{
    if (!m_table) {
        startTable();
    } else if (m_rowEnded) {
        startRow();
    } else if (m_cellEnded) {
        nextCell();
    }
    if (m_pendingBreak) {
        m_pendingBreak = false; // a \par ended the cell's last paragraph already
    } else {
        flushText();
        applyParagraph(std::move(format), list);
    }
    m_cellEnded = true;
}

void RtfDocumentBuilder::endRow()
{
    if (!m_table)
        return;
    flushText();
    m_pendingBreak = false;
    m_cellEnded = false;
    m_rowEnded = true;
}

void RtfDocumentBuilder::finish(const QTextBlockFormat& format, const ListMembership* list)
{
    flushText();
    if (!m_pendingBreak && m_blockHasContent)
        applyParagraph(format, list);
    m_pendingBreak = false;
}

void RtfDocumentBuilder::startTable()
{
    flushText();
    m_pendingBreak = false;
    const int columns =
        int(std::clamp<qsizetype>(m_rowDefinition.cells.size(), 1, RtfTableRows::MaxColumns));
    m_table = m_cursor.insertTable(1, columns, RtfTableRows::tableFormat(m_rowDefinition));
    m_row = 0;
    m_column = 0;
    m_rowEnded = false;
    m_cellEnded = false;
    setCellBackgrounds();
    moveToCell();
}

void RtfDocumentBuilder::startRow()
{
    flushText();
    m_table->appendRows(1);
    m_row = m_table->rows() - 1;
    const int wanted =
        int(std::min<qsizetype>(m_rowDefinition.cells.size(), RtfTableRows::MaxColumns));
    if (wanted > m_table->columns())
        m_table->appendColumns(wanted - m_table->columns());
    m_column = 0;
    m_rowEnded = false;
    m_cellEnded = false;
    setCellBackgrounds();
    moveToCell();
}

void RtfDocumentBuilder::nextCell()
{
    flushText();
    m_cellEnded = false;
    if (m_column + 1 >= m_table->columns() && m_table->columns() < RtfTableRows::MaxColumns)
        m_table->appendColumns(1);
    if (m_column + 1 < m_table->columns())
        ++m_column;
    moveToCell();
}

void RtfDocumentBuilder::setCellBackgrounds()
{
    const int columns = int(std::min<qsizetype>(m_rowDefinition.cells.size(), m_table->columns()));
    for (int column = 0; column < columns; ++column) {
        const QColor& background = m_rowDefinition.cells.at(column).background;
        if (!background.isValid())
            continue;
        QTextTableCell cell = m_table->cellAt(m_row, column);
        QTextCharFormat format = cell.format();
        format.setBackground(background);
        cell.setFormat(format);
    }
}

void RtfDocumentBuilder::moveToCell()
{
    m_cursor = m_table->cellAt(m_row, m_column).lastCursorPosition();
    m_blockHasContent = !m_cursor.block().text().isEmpty();
    m_pendingBreak = false;
}

void RtfDocumentBuilder::leaveTable()
{
    flushText();
    m_cursor.setPosition(m_table->lastPosition() + 1);
    m_table = nullptr;
    m_pendingBreak = false;
    m_blockHasContent = !m_cursor.block().text().isEmpty();
}
