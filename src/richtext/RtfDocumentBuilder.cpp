/*
 * Builds a QTextDocument from the RTF reader's content through one QTextCursor. Text is buffered
 * in m_text while its format and hidden flag stay the same, and flushText() inserts the buffer
 * before anything else moves or writes at the cursor. Ending a paragraph only sets its block
 * format and marks a break as pending; beginContent() inserts the new block when the next content
 * arrives, and first walks the stack of open tables so the cursor is in the right cell. Each row
 * takes its column count and grid entries when it ends. Each table's grid is applied when the
 * table is left, or at finish().
 */
#include "richtext/RtfDocumentBuilder.h"

#include "richtext/HiddenText.h"
#include "richtext/RtfPicture.h"
#include "richtext/RtfTableRows.h"

#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <algorithm>

RtfDocumentBuilder::RtfDocumentBuilder(const QTextCursor& cursor) : m_cursor(cursor)
{
    // The cursor may start in a block that already holds text. That block then counts as having
    // content, so finish() still gives it a format.
    m_blockHasContent = !m_cursor.block().text().isEmpty();
}

void RtfDocumentBuilder::appendText(QStringView text, const QTextCharFormat& format, bool hidden,
                                    int tableDepth)
{
    // Returning here means empty text neither opens a pending paragraph nor enters tables.
    if (text.isEmpty())
        return;
    beginContent(tableDepth);
    // A change of format or hidden flag inserts the buffered run first, so each inserted piece has
    // one format. Runs in the same format join: "ab" then "cd" are inserted once as "abcd".
    if (hidden != m_textHidden || format != m_textFormat) {
        flushText();
        m_textFormat = format;
        m_textHidden = hidden;
    }
    m_text.append(text);
    m_blockHasContent = true;
}

void RtfDocumentBuilder::insertPicture(const RtfPicture& picture, int tableDepth)
{
    beginContent(tableDepth);
    flushText();
    // Buffered text was inserted just above so the picture keeps its place after it. The picture
    // is added to the cursor's document and inserted at the cursor.
    m_cursor.insertImage(picture.addTo(*m_cursor.document()));
    m_blockHasContent = true;
}

void RtfDocumentBuilder::insertRun(const QString& text, const QTextCharFormat& format,
                                   int tableDepth)
{
    beginContent(tableDepth);
    flushText();
    // Records where the run starts and ends so replaceLastRun() can select it again.
    m_lastRunStart = m_cursor.position();
    m_cursor.insertText(text, format);
    m_lastRunEnd = m_cursor.position();
    m_blockHasContent = true;
}

bool RtfDocumentBuilder::replaceLastRun(const QString& text, const QTextCharFormat& format)
{
    // Replacing is only possible while nothing has come after the run: the cursor is still at the
    // run's end, no text is buffered, and no new paragraph is pending. Otherwise the call returns
    // false and changes nothing.
    if (m_lastRunEnd != m_cursor.position() || !m_text.isEmpty() || m_pendingBreak)
        return false;
    // Selects from the run's start to the cursor; insertText then replaces that selection.
    m_cursor.setPosition(m_lastRunStart, QTextCursor::KeepAnchor);
    m_cursor.insertText(text, format);
    m_lastRunEnd = m_cursor.position();
    return true;
}

void RtfDocumentBuilder::flushText()
{
    if (m_text.isEmpty())
        return;
    // Hidden text becomes a single object replacement character whose format carries the text, so
    // it takes one position in the block.
    if (m_textHidden)
        m_cursor.insertText(QString(QChar::ObjectReplacementCharacter),
                            HiddenText::objectFormat(m_textFormat, m_text));
    else
        m_cursor.insertText(m_text, m_textFormat);
    m_text.truncate(0);
}

void RtfDocumentBuilder::beginContent(int tableDepth)
{
    if (tableDepth > 0 || !m_tables.empty())
        enterTables(tableDepth);
    // This is where the paragraph after a \par is created. It takes the character format read
    // last. A page break asked for after that \par now belongs to this new paragraph.
    if (m_pendingBreak) {
        flushText();
        m_cursor.insertBlock(QTextBlockFormat(), m_textFormat);
        m_pendingBreak = false;
        m_blockHasContent = false;
        m_pageBreakHere = m_pageBreakNext;
        m_pageBreakNext = false;
    }
}

// Leaves the tables deeper than `tableDepth` and goes to where the next content of each table
// down to that depth goes: a new table, the next cell, a new row.
void RtfDocumentBuilder::enterTables(int tableDepth)
{
    // Clamps the depth: \itap20 acts like 16, and a negative depth acts like 0.
    const std::size_t depth = std::size_t(std::clamp(tableDepth, 0, MaxTableDepth));
    // Leaves the deeper tables, the innermost first.
    while (m_tables.size() > depth)
        leaveTable();
    for (std::size_t level = 0; level < depth; ++level) {
        // No table is open yet at this level, so one is started; it already puts the cursor in its
        // first cell.
        if (level == m_tables.size()) {
            startTable();
            continue;
        }
        OpenTable& open = m_tables[level];
        // A row end takes precedence, so content after \row starts a new row rather than moving to
        // the next cell.
        if (open.rowEnded)
            startRow(open);
        else if (open.cellEnded)
            nextCell(open);
    }
}

void RtfDocumentBuilder::endParagraph(QTextBlockFormat format, const ListMembership* list,
                                      int tableDepth)
{
    // beginContent() runs first so a break left by an earlier \par creates the block this format
    // is for. For example, \par\par yields an empty paragraph between the two.
    beginContent(tableDepth);
    flushText();
    applyParagraph(std::move(format), list);
    m_pendingBreak = true;
}

void RtfDocumentBuilder::breakPage()
{
    // After a \par, the page break belongs to the paragraph that has not been created yet.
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
    // An absent key gives a null QPointer, and so does a list that Qt has deleted; both cases make
    // a new list below.
    QTextList* target = m_lists.value(list->key).data();
    // A contiguous key joins only the list of the paragraph just before. For example, a paragraph
    // of list A, then a plain paragraph, then a contiguous A paragraph starts a new list, because
    // m_previousList is then null.
    if (target && list->contiguous && target != m_previousList)
        target = nullptr;
    if (target) {
        format.setObjectIndex(target->objectIndex());
        m_cursor.setBlockFormat(format);
    } else {
        m_cursor.setBlockFormat(format);
        // The current block becomes the first item of a new list with the given format, and that
        // list is remembered under the key.
        target = m_cursor.createList(list->format);
        m_lists.insert(list->key, target);
    }
    m_previousList = target;
}

void RtfDocumentBuilder::endCell(int tableDepth, QTextBlockFormat format,
                                 const ListMembership* list)
{
    // A cell end always belongs to a table, so the depth is at least 1.
    enterTables(std::max(tableDepth, 1));
    if (m_pendingBreak) {
        m_pendingBreak = false; // a \par ended the cell's last paragraph already
    } else {
        flushText();
        applyParagraph(std::move(format), list);
    }
    // The next content moves to the next cell through enterTables().
    m_tables.back().cellEnded = true;
}

void RtfDocumentBuilder::endRow(int tableDepth)
{
    // A row end at a depth where no table is open is ignored.
    const std::size_t depth = std::size_t(std::clamp(tableDepth, 1, MaxTableDepth));
    if (m_tables.size() < depth)
        return;
    while (m_tables.size() > depth)
        leaveTable();
    OpenTable& open = m_tables.back();
    flushText();
    m_pendingBreak = false;
    // A second row end with no content between the two does nothing.
    if (open.rowEnded)
        return;
    open.cellEnded = false;
    open.rowEnded = true;
    const RtfRowDefinition& definition = rowDefinition(depth > 1);
    // Widens the table to the row's cell count, capped at MaxColumns; the table is never narrowed.
    const int wanted = int(std::min<qsizetype>(definition.cells.size(), RtfTableRows::MaxColumns));
    if (wanted > open.table->columns())
        open.table->appendColumns(wanted - open.table->columns());
    // The definition of the first row sets the table's format.
    if (open.row == 0)
        open.table->setFormat(RtfTableRows::tableFormat(definition));
    // open.column + 1 is the number of cells reached in this row. For example, three cells leave
    // column at 2 and pass 3.
    open.grid.addRow(open.row, definition, open.column + 1);
}

void RtfDocumentBuilder::finish(const QTextBlockFormat& format, const ListMembership* list)
{
    flushText();
    // The last paragraph gets the format only if no \par ended it and it has content, so an empty
    // trailing block is left as it is.
    if (!m_pendingBreak && m_blockHasContent)
        applyParagraph(format, list);
    m_pendingBreak = false;
    // Tables that the input leaves open are complete now, the innermost first.
    for (auto open = m_tables.rbegin(); open != m_tables.rend(); ++open)
        open->grid.apply(*open->table);
}

void RtfDocumentBuilder::startTable()
{
    flushText();
    m_pendingBreak = false;
    // A table at depth 1 has its definition before its cells; a table in a table, after them.
    const RtfRowDefinition definition = m_tables.empty() ? m_rowDefinition : RtfRowDefinition();
    // Clamped to the range 1 to MaxColumns, so a table in a table, which has no definition yet,
    // starts with one column and grows as cells come.
    const int columns =
        int(std::clamp<qsizetype>(definition.cells.size(), 1, RtfTableRows::MaxColumns));
    OpenTable open;
    open.table = m_cursor.insertTable(1, columns, RtfTableRows::tableFormat(definition));
    m_tables.push_back(open);
    moveToCell(open);
}

void RtfDocumentBuilder::startRow(OpenTable& open)
{
    flushText();
    // The new row is the last one, and reading restarts at its first column.
    open.table->appendRows(1);
    open.row = open.table->rows() - 1;
    open.column = 0;
    open.rowEnded = false;
    open.cellEnded = false;
    moveToCell(open);
}

void RtfDocumentBuilder::nextCell(OpenTable& open)
{
    flushText();
    open.cellEnded = false;
    // At the last column the table gains a column unless it is at MaxColumns. At the cap, column
    // stays put, so further cells add their content to the last cell.
    if (open.column + 1 >= open.table->columns() &&
        open.table->columns() < RtfTableRows::MaxColumns)
        open.table->appendColumns(1);
    if (open.column + 1 < open.table->columns())
        ++open.column;
    moveToCell(open);
}

void RtfDocumentBuilder::moveToCell(const OpenTable& open)
{
    // Goes to the end of the cell, so new content follows whatever the cell already holds.
    m_cursor = open.table->cellAt(open.row, open.column).lastCursorPosition();
    m_blockHasContent = !m_cursor.block().text().isEmpty();
    m_pendingBreak = false;
}

void RtfDocumentBuilder::leaveTable()
{
    flushText();
    // The rows' collected definitions are applied to the table before leaving it.
    m_tables.back().grid.apply(*m_tables.back().table);
    // The position just past the table's last position is the block that follows the table.
    m_cursor.setPosition(m_tables.back().table->lastPosition() + 1);
    m_tables.pop_back();
    m_pendingBreak = false;
    m_blockHasContent = !m_cursor.block().text().isEmpty();
}
