// The RTF reader's handling of control words, by destination.

#include "richtext/Indents.h"
#include "richtext/RtfFields.h"
#include "richtext/RtfLimits.h"
#include "richtext/RtfParser.h"

namespace {

// These are the operations that may follow \* and still be acted on. After \*, controlWord sends
// any other word's group to Skip.
bool isDestination(RtfOp op)
{
    switch (op) {
    case RtfOp::Destination:
    case RtfOp::Field:
    case RtfOp::FieldResult:
    case RtfOp::UnicodeText:
    case RtfOp::ShapePicture:
    case RtfOp::Footnote:
        return true;
    default:
        return false;
    }
}

// Every paragraph length goes through RtfLimits::length, so indents, spacing, line spacing and tab
// stops share one bound.
int twips(const RtfToken& token)
{
    return RtfLimits::length(token.parameter);
}

// Cell edges may lie far beyond a page in a table wider than it; the table's format narrows the
// row as a whole. The limit only keeps the arithmetic on them safe.
int cellEdge(const RtfToken& token)
{
    // With a bound of 1 << 24 (16777216), \cellx20000000 becomes 16777216 and \cellx-20000000
    // becomes -16777216.
    return std::clamp(token.parameter, -(1 << 24), 1 << 24);
}

bool switchedOn(const RtfToken& token)
{
    // A toggle is on when bare or nonzero: \b and \b2 switch bold on, \b0 switches it off.
    return !token.hasParameter || token.parameter != 0;
}

QTextOption::TabType tabType(int kind)
{
    // The kind is the value recorded by the last tab-kind word. Any unknown kind falls back to a
    // left tab.
    switch (kind) {
    case 1:
        return QTextOption::RightTab;
    case 2:
        return QTextOption::CenterTab;
    case 3:
        return QTextOption::DelimiterTab;
    default:
        return QTextOption::LeftTab;
    }
}

} // namespace

// Dispatches one control word. \bin comes first, then the depth check, then the \* rule, then the
// current destination's handler. Text and unlisted destinations go to documentWord.
void RtfParser::controlWord(const RtfToken& token)
{
    const RtfControlWord* word = findControlWord(token.text);
    // This runs before the depth check, so even inside groups past MaxDepth the binary bytes are
    // consumed and never tokenized.
    if (word && word->op == RtfOp::Binary) {
        // The bytes of \binN are taken in every destination, so that they are never read as RTF.
        const QByteArrayView bytes = m_tokens.takeBinary(token.parameter);
        if (m_excessDepth == 0 && state().destination == RtfDestination::Picture)
            m_picture.appendBinary(bytes);
        return;
    }
    // Inside groups beyond MaxDepth every other word is ignored.
    if (m_excessDepth > 0)
        return;
    // Bytes gathered so far are decoded before the word acts, so a word that changes the state
    // affects only the text after it.
    flushBytes();
    m_skipCount = 0;
    if (m_ignorableNext) {
        // {\*\word ...}: a destination that a reader may skip when it does not know it.
        m_ignorableNext = false;
        // An unknown word, or a known word that is not a destination, after \* makes the whole
        // group skipped.
        if (!word || !isDestination(word->op)) {
            state().destination = RtfDestination::Skip;
            return;
        }
    }
    if (!word)
        return;
    switch (state().destination) {
    case RtfDestination::Skip:
        return;
    // Here the group only waits for the word that returns it to Text; every other word is dropped.
    case RtfDestination::UnicodeReplaced:
        if (word->op == RtfOp::UnicodeText)
            state().destination = RtfDestination::Text;
        return;
    case RtfDestination::FontTable:
        fontTableWord(*word, token);
        return;
    case RtfDestination::ColorTable:
        if (word->op == RtfOp::Red || word->op == RtfOp::Green || word->op == RtfOp::Blue) {
            // The index is the operation's distance from Red, so Red, Green and Blue land in slots
            // 0, 1 and 2. For example, \green300 stores 255 in slot 1.
            m_color[std::size_t(word->op) - std::size_t(RtfOp::Red)] =
                std::clamp(token.parameter, 0, 255);
            m_colorGiven = true;
        }
        return;
    case RtfDestination::Picture:
        pictureWord(*word, token);
        return;
    case RtfDestination::ListTable:
    case RtfDestination::ListOverrideTable:
        listTableWord(*word, token);
        return;
    case RtfDestination::Numbering:
        numberingWord(*word, token);
        return;
    case RtfDestination::ListLevelText:
        if (word->op == RtfOp::Unicode)
            m_lists.levelText().append(QChar(char16_t(token.parameter)));
        return;
    default:
        documentWord(*word, token);
        return;
    }
}

// Changes the innermost group's character and paragraph state, or acts on the builder for
// structural words. Paragraph, page, cell and row words act only in Text, or for a nested row also
// in NestedRow.
void RtfParser::documentWord(const RtfControlWord& word, const RtfToken& token)
{
    RtfGroupState& current = state();
    RtfCharState& chars = current.chars;
    RtfParaState& para = current.para;
    const bool on = switchedOn(token);
    const bool inText = current.destination == RtfDestination::Text;
    switch (word.op) {
    case RtfOp::Plain: {
        // \plain resets the character state to the default font but keeps the link, so a field
        // result's text stays linked.
        const int link = chars.link;
        chars = RtfCharState();
        chars.font = m_defaultFont;
        chars.link = link;
        break;
    }
    case RtfOp::Bold:
        chars.bold = on;
        break;
    case RtfOp::Italic:
        chars.italic = on;
        break;
    case RtfOp::Strike:
        chars.strike = on;
        break;
    case RtfOp::Protect:
        chars.protect = on;
        break;
    case RtfOp::Hidden:
        chars.hidden = on;
        break;
    case RtfOp::Disabled:
        chars.disabled = on;
        break;
    case RtfOp::Capitals:
        chars.capitals = on ? RtfCapitals(word.value) : RtfCapitals::Normal;
        break;
    case RtfOp::Font:
        chars.font = token.parameter;
        break;
    case RtfOp::FontSize:
        // A bare \fs means 24 half points, that is 12 points.
        chars.halfPoints = token.hasParameter ? RtfLimits::fontHalfPoints(token.parameter) : 24;
        break;
    case RtfOp::Foreground:
        chars.foreground = token.parameter;
        break;
    case RtfOp::Background:
        chars.background = token.parameter;
        break;
    case RtfOp::Underline:
        chars.underline = on ? quint8(word.value) : 0;
        break;
    case RtfOp::VerticalPosition:
        chars.vertical = RtfVerticalPosition(word.value);
        break;
    case RtfOp::Pard:
        para = RtfParaState();
        break;
    case RtfOp::Alignment:
        para.alignment = word.value;
        break;
    case RtfOp::LeftIndent:
        para.left = twips(token);
        break;
    case RtfOp::RightIndent:
        para.right = twips(token);
        break;
    case RtfOp::FirstIndent:
        para.first = twips(token);
        break;
    case RtfOp::SpaceBefore:
        // Negative spacing before or after is taken as 0.
        para.before = std::max(0, twips(token));
        break;
    case RtfOp::SpaceAfter:
        para.after = std::max(0, twips(token));
        break;
    case RtfOp::LineSpacing:
        para.lineSpacing = twips(token);
        break;
    case RtfOp::LineMultiple:
        para.lineMultiple = on;
        break;
    case RtfOp::InTable:
        // \intbl marks a paragraph outside a table as depth 1 but keeps a deeper depth, e.g. 2
        // stays 2.
        para.tableDepth = on ? std::max(para.tableDepth, 1) : 0;
        break;
    case RtfOp::TableDepth:
        para.tableDepth = std::clamp(token.parameter, 0, RtfDocumentBuilder::MaxTableDepth);
        break;
    case RtfOp::PageBreakBefore:
        para.pageBreakBefore = on;
        break;
    case RtfOp::ParagraphBackground:
        para.background = token.parameter;
        break;
    case RtfOp::ListOverride:
        para.listOverride = token.parameter;
        break;
    case RtfOp::ListLevel:
        para.listLevel = std::clamp(token.parameter, 0, 8);
        break;
    case RtfOp::TabKind:
        para.nextTabKind = word.value;
        break;
    case RtfOp::TabPosition:
        // At most 64 stops are kept. Positions in twips are converted to pixels, and kind 3 gets a
        // '.' fill. The kind resets after each stop, so a kind word applies only to the next stop.
        if (para.tabs.size() < 64)
            para.tabs.append(QTextOption::Tab(std::max(0, twips(token)) / Indents::TwipsPerPixel,
                                              tabType(para.nextTabKind),
                                              para.nextTabKind == 3 ? QChar(u'.') : QChar()));
        para.nextTabKind = 0;
        break;
    case RtfOp::Paragraph:
        if (inText)
            endParagraph();
        break;
    case RtfOp::Character:
        appendCharacter(char32_t(word.value));
        break;
    case RtfOp::Unicode: {
        const int value = token.parameter < 0 ? token.parameter + 65536 : token.parameter;
        if (value >= 0 && value <= 0x10FFFF)
            appendCharacter(char32_t(value));
        m_skipCount = current.unicodeSkip;
        break;
    }
    case RtfOp::UnicodeSkip:
        current.unicodeSkip = std::clamp(token.parameter, 0, 16);
        break;
    case RtfOp::Page:
        if (inText) {
            // The current paragraph is ended only when it has content, so a \page at a paragraph's
            // start adds no empty paragraph.
            if (m_builder->paragraphHasContent())
                endParagraph();
            m_builder->breakPage();
        }
        break;
    case RtfOp::Cell:
    case RtfOp::NestedCell:
        if (inText) {
            const auto list = listMembership(para);
            // \cell always closes a cell at depth 1. \nestcell closes one at the paragraph's
            // depth, but never less than 2.
            const int depth = word.op == RtfOp::Cell ? 1 : std::max(para.tableDepth, 2);
            m_builder->endCell(depth, rtfBlockFormat(para, m_tables), list ? &*list : nullptr);
        }
        break;
    case RtfOp::Row:
        if (inText)
            m_builder->endRow(1);
        break;
    case RtfOp::NestedRow:
        // \nestrow is also honoured inside nested-table properties, where the nested row is
        // defined.
        if (inText || current.destination == RtfDestination::NestedRow)
            m_builder->endRow(std::max(para.tableDepth, 2));
        break;
    case RtfOp::AnsiCodePage:
        // \ansicpg with 0 or a negative parameter is ignored.
        if (token.parameter > 0) {
            m_codePage = token.parameter;
            m_ansiCodePageGiven = true;
        }
        break;
    case RtfOp::DocumentCharset:
        // The character set names the code page only for a document that does not name its own.
        if (!m_ansiCodePageGiven)
            m_codePage = word.value;
        break;
    case RtfOp::DefaultFont:
        // \deff also sets the font of the current group.
        m_defaultFont = token.parameter;
        chars.font = token.parameter;
        break;
    case RtfOp::DefaultTab:
        if (token.parameter > 0)
            m_defaultTab = RtfLimits::length(token.parameter);
        break;
    case RtfOp::Destination:
        enterDestination(RtfDestination(word.value));
        break;
    case RtfOp::Field:
        m_fieldInstruction.clear();
        break;
    case RtfOp::FieldResult: {
        // The instruction read so far decides the link. A hyperlink target is stored in the links
        // table, and the group's characters refer to it by index. The group then reads the result
        // as ordinary text.
        const QString target = RtfFields::hyperlinkTarget(m_fieldInstruction);
        if (!target.isEmpty()) {
            m_tables.links.append(target);
            chars.link = int(m_tables.links.size() - 1);
        }
        current.destination = RtfDestination::Text;
        break;
    }
    case RtfOp::Footnote:
    case RtfOp::NoteNumber:
    case RtfOp::Endnote:
    case RtfOp::NoteNumbering:
    case RtfOp::NoteStart:
        noteWord(word, token);
        break;
    case RtfOp::RowDefaults:
        // \trowd starts a fresh row definition and discards any cell properties not yet closed by
        // \cellx.
        rowDefinition() = RtfRowDefinition();
        m_cell = RtfCellDefinition();
        break;
    case RtfOp::CellRight:
        // \cellx closes the pending cell: merge, border and background words read since the last
        // \cellx apply to it. Cells past 1000 in a row are dropped.
        m_cell.right = cellEdge(token);
        if (rowDefinition().cells.size() < 1000)
            rowDefinition().cells.append(m_cell);
        m_cell = RtfCellDefinition();
        break;
    case RtfOp::CellMergeHorizontal:
        m_cell.horizontalMerge = RtfCellMerge(word.value);
        break;
    case RtfOp::CellMergeVertical:
        m_cell.verticalMerge = RtfCellMerge(word.value);
        break;
    case RtfOp::CellBorder:
        m_cell.border = true;
        break;
    case RtfOp::CellBackground:
        // Index 0 and out-of-range indices leave the cell background unset.
        if (token.parameter > 0 && token.parameter < m_tables.colors.size())
            m_cell.background = m_tables.colors.at(token.parameter);
        break;
    case RtfOp::RowGap:
        rowDefinition().gap = std::max(0, twips(token));
        break;
    case RtfOp::RowLeft:
        rowDefinition().left = cellEdge(token);
        break;
    default:
        break;
    }
}
