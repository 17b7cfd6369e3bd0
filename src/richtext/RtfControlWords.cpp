/*
 * Maps RTF control-word names to what the reader does with them. Two constant tables hold the
 * words: the underline words with their Qt underline styles, and every other known word with an
 * RtfOp and an optional value, such as a style, a character, a code page or a destination. On the
 * first lookup both tables are merged into one vector sorted by name, and each underline word
 * takes its position in the underline table as its value. Later lookups binary-search that vector.
 * rtfUnderlineWords() exposes the underline table in its declared order, which is the order those
 * values index.
 */
#include "richtext/RtfControlWords.h"

#include "richtext/Footnotes.h"
#include "richtext/RtfCodePage.h"
#include "richtext/RtfReaderState.h"

#include <QTextListFormat>

#include <algorithm>
#include <vector>

namespace {

using Op = RtfOp;
using NoteStyle = Footnotes::NumberStyle;
// Turns a destination into the plain int that the value field of RtfControlWord holds, and stays
// constexpr so the table below can use it.
constexpr int destination(RtfDestination d)
{
    return int(d);
}

// clang-format off
constexpr RtfUnderlineWord UnderlineWords[] = {
    {"ulnone", QTextCharFormat::NoUnderline},
    {"ul", QTextCharFormat::SingleUnderline},
    {"uld", QTextCharFormat::DotLine},
    {"uldash", QTextCharFormat::DashUnderline},
    {"uldashd", QTextCharFormat::DashDotLine},
    {"uldashdd", QTextCharFormat::DashDotDotLine},
    {"ulwave", QTextCharFormat::WaveUnderline},
    {"uldb", QTextCharFormat::SingleUnderline},
    {"ulth", QTextCharFormat::SingleUnderline},
    {"ulw", QTextCharFormat::SingleUnderline},
    {"ulthd", QTextCharFormat::DotLine},
    {"ulldash", QTextCharFormat::DashUnderline},
    {"ulthdash", QTextCharFormat::DashUnderline},
    {"ulthldash", QTextCharFormat::DashUnderline},
    {"ulthdashd", QTextCharFormat::DashDotLine},
    {"ulthdashdd", QTextCharFormat::DashDotDotLine},
    {"ulhwave", QTextCharFormat::WaveUnderline},
    {"ululdbwave", QTextCharFormat::WaveUnderline},
};

// Each entry is a name, an op and a value; the value is 0 where none is given. Several names share
// one op: \par and \sect both end a paragraph, and \cb, \highlight and \chcbpat all set
// Background. For Op::Character the value is the character inserted, so \emdash gives 0x2014. The
// alignment values run 0 to 3 for \ql, \qr, \qc and \qj. A NoteNumbering value adds EndnoteWord
// (16) for the endnote words, so \aftnnalc is 16 + int(LowerAlpha). Names must be unique across
// both tables, because std::sort is not stable and lookup returns the first match.
constexpr RtfControlWord Words[] = {
    // character formatting
    {"plain", Op::Plain}, {"b", Op::Bold}, {"i", Op::Italic}, {"strike", Op::Strike},
    {"striked", Op::Strike}, {"protect", Op::Protect}, {"v", Op::Hidden},
    {"disabled", Op::Disabled}, {"caps", Op::Capitals, int(RtfCapitals::All)},
    {"scaps", Op::Capitals, int(RtfCapitals::Small)}, {"f", Op::Font}, {"fs", Op::FontSize},
    {"cf", Op::Foreground}, {"cb", Op::Background}, {"highlight", Op::Background},
    {"chcbpat", Op::Background},
    {"super", Op::VerticalPosition, int(RtfVerticalPosition::Superscript)},
    {"sub", Op::VerticalPosition, int(RtfVerticalPosition::Subscript)},
    {"nosupersub", Op::VerticalPosition, int(RtfVerticalPosition::Normal)},
    // paragraph formatting
    {"pard", Op::Pard}, {"ql", Op::Alignment, 0}, {"qr", Op::Alignment, 1},
    {"qc", Op::Alignment, 2}, {"qj", Op::Alignment, 3}, {"li", Op::LeftIndent},
    {"lin", Op::LeftIndent}, {"ri", Op::RightIndent}, {"rin", Op::RightIndent},
    {"fi", Op::FirstIndent}, {"sb", Op::SpaceBefore}, {"sa", Op::SpaceAfter},
    {"sl", Op::LineSpacing}, {"slmult", Op::LineMultiple}, {"intbl", Op::InTable},
    {"pagebb", Op::PageBreakBefore}, {"cbpat", Op::ParagraphBackground},
    {"ls", Op::ListOverride}, {"ilvl", Op::ListLevel}, {"tqr", Op::TabKind, 1},
    {"tqc", Op::TabKind, 2}, {"tqdec", Op::TabKind, 3}, {"tx", Op::TabPosition},
    // content
    {"par", Op::Paragraph}, {"sect", Op::Paragraph}, {"line", Op::Character, 0x2028},
    {"tab", Op::Character, '\t'}, {"page", Op::Page}, {"cell", Op::Cell}, {"row", Op::Row},
    {"nestcell", Op::NestedCell}, {"nestrow", Op::NestedRow},
    {"emdash", Op::Character, 0x2014}, {"endash", Op::Character, 0x2013},
    {"emspace", Op::Character, 0x2003}, {"enspace", Op::Character, 0x2002},
    {"qmspace", Op::Character, 0x2005}, {"bullet", Op::Character, 0x2022},
    {"lquote", Op::Character, 0x2018}, {"rquote", Op::Character, 0x2019},
    {"ldblquote", Op::Character, 0x201C}, {"rdblquote", Op::Character, 0x201D},
    {"zwj", Op::Character, 0x200D}, {"zwnj", Op::Character, 0x200C},
    {"ltrmark", Op::Character, 0x200E}, {"rtlmark", Op::Character, 0x200F},
    {"u", Op::Unicode}, {"uc", Op::UnicodeSkip}, {"bin", Op::Binary},
    // document, font table, colour table
    {"ansicpg", Op::AnsiCodePage}, {"pc", Op::DocumentCharset, RtfCodePage::Pc437},
    {"pca", Op::DocumentCharset, RtfCodePage::Pc850},
    {"mac", Op::DocumentCharset, RtfCodePage::MacRoman}, {"deff", Op::DefaultFont},
    {"deftab", Op::DefaultTab},
    {"fcharset", Op::FontCharset}, {"cpg", Op::FontCodePage}, {"red", Op::Red},
    {"green", Op::Green}, {"blue", Op::Blue},
    // destinations
    {"fonttbl", Op::Destination, destination(RtfDestination::FontTable)},
    {"colortbl", Op::Destination, destination(RtfDestination::ColorTable)},
    {"pict", Op::Destination, destination(RtfDestination::Picture)},
    {"fldinst", Op::Destination, destination(RtfDestination::FieldInstruction)},
    {"listtable", Op::Destination, destination(RtfDestination::ListTable)},
    {"listoverridetable", Op::Destination, destination(RtfDestination::ListOverrideTable)},
    {"leveltext", Op::Destination, destination(RtfDestination::ListLevelText)},
    {"pn", Op::Destination, destination(RtfDestination::Numbering)},
    {"pntxtb", Op::Destination, destination(RtfDestination::NumberingBefore)},
    {"pntxta", Op::Destination, destination(RtfDestination::NumberingAfter)},
    {"upr", Op::Destination, destination(RtfDestination::UnicodeReplaced)},
    {"field", Op::Field}, {"fldrslt", Op::FieldResult}, {"ud", Op::UnicodeText},
    {"shppict", Op::ShapePicture}, {"result", Op::ShapePicture}, {"shprslt", Op::ShapePicture},
    // destinations whose text is not part of the document
    {"stylesheet", Op::Destination, destination(RtfDestination::Skip)},
    {"info", Op::Destination, destination(RtfDestination::Skip)},
    {"nonshppict", Op::Destination, destination(RtfDestination::Skip)},
    {"pntext", Op::Destination, destination(RtfDestination::Skip)},
    {"listtext", Op::Destination, destination(RtfDestination::Skip)},
    {"levelnumbers", Op::Destination, destination(RtfDestination::Skip)},
    {"listname", Op::Destination, destination(RtfDestination::Skip)},
    {"header", Op::Destination, destination(RtfDestination::Skip)},
    {"headerl", Op::Destination, destination(RtfDestination::Skip)},
    {"headerr", Op::Destination, destination(RtfDestination::Skip)},
    {"headerf", Op::Destination, destination(RtfDestination::Skip)},
    {"footer", Op::Destination, destination(RtfDestination::Skip)},
    {"footerl", Op::Destination, destination(RtfDestination::Skip)},
    {"footerr", Op::Destination, destination(RtfDestination::Skip)},
    {"footerf", Op::Destination, destination(RtfDestination::Skip)},
    {"shpinst", Op::Destination, destination(RtfDestination::Skip)},
    {"objdata", Op::Destination, destination(RtfDestination::Skip)},
    {"xe", Op::Destination, destination(RtfDestination::Skip)},
    {"tc", Op::Destination, destination(RtfDestination::Skip)},
    {"txe", Op::Destination, destination(RtfDestination::Skip)},
    {"rxe", Op::Destination, destination(RtfDestination::Skip)},
    // a table in a table for readers that do not read such tables; this one does
    {"nonesttables", Op::Destination, destination(RtfDestination::Skip)},
    // table rows
    {"trowd", Op::RowDefaults}, {"cellx", Op::CellRight}, {"clbrdrt", Op::CellBorder},
    {"clbrdrb", Op::CellBorder}, {"clbrdrl", Op::CellBorder}, {"clbrdrr", Op::CellBorder},
    {"clcbpat", Op::CellBackground}, {"trgaph", Op::RowGap}, {"trleft", Op::RowLeft},
    {"clmgf", Op::CellMergeHorizontal, int(RtfCellMerge::First)},
    {"clmrg", Op::CellMergeHorizontal, int(RtfCellMerge::Continued)},
    {"clvmgf", Op::CellMergeVertical, int(RtfCellMerge::First)},
    {"clvmrg", Op::CellMergeVertical, int(RtfCellMerge::Continued)},
    {"itap", Op::TableDepth},
    {"nesttableprops", Op::Destination, destination(RtfDestination::NestedRow)},
    // pictures
    {"pngblip", Op::PictureKind, int(RtfPictureKind::Png)},
    {"jpegblip", Op::PictureKind, int(RtfPictureKind::Jpeg)},
    {"emfblip", Op::PictureKind, int(RtfPictureKind::Other)},
    {"wmetafile", Op::PictureKind, int(RtfPictureKind::Other)},
    {"pmmetafile", Op::PictureKind, int(RtfPictureKind::Other)},
    {"macpict", Op::PictureKind, int(RtfPictureKind::Other)},
    {"dibitmap", Op::PictureKind, int(RtfPictureKind::Other)},
    {"wbitmap", Op::PictureKind, int(RtfPictureKind::Other)},
    {"picw", Op::PictureWidth}, {"pich", Op::PictureHeight},
    {"picwgoal", Op::PictureGoalWidth}, {"pichgoal", Op::PictureGoalHeight},
    {"picscalex", Op::PictureScaleX}, {"picscaley", Op::PictureScaleY},
    // list table
    {"list", Op::List}, {"listlevel", Op::ListLevelDefinition}, {"listid", Op::ListId},
    {"levelnfc", Op::LevelFormat}, {"levelnfcn", Op::LevelFormat},
    {"levelstartat", Op::LevelStart}, {"listoverride", Op::ListOverrideDefinition},
    // old-style numbering
    {"pnlvlblt", Op::NumberingLevel, int(RtfNumberingLevel::Bullet)},
    {"pnlvlbody", Op::NumberingLevel, int(RtfNumberingLevel::Body)},
    {"pnlvlcont", Op::NumberingLevel, int(RtfNumberingLevel::Continue)},
    {"pndec", Op::NumberingStyle, QTextListFormat::ListDecimal},
    {"pnlcltr", Op::NumberingStyle, QTextListFormat::ListLowerAlpha},
    {"pnucltr", Op::NumberingStyle, QTextListFormat::ListUpperAlpha},
    {"pnlcrm", Op::NumberingStyle, QTextListFormat::ListLowerRoman},
    {"pnucrm", Op::NumberingStyle, QTextListFormat::ListUpperRoman},
    {"pnstart", Op::NumberingStart},
    // footnotes and endnotes
    {"footnote", Op::Footnote}, {"chftn", Op::NoteNumber}, {"ftnalt", Op::Endnote},
    {"ftnnar", Op::NoteNumbering, int(NoteStyle::Arabic)},
    {"ftnnalc", Op::NoteNumbering, int(NoteStyle::LowerAlpha)},
    {"ftnnauc", Op::NoteNumbering, int(NoteStyle::UpperAlpha)},
    {"ftnnrlc", Op::NoteNumbering, int(NoteStyle::LowerRoman)},
    {"ftnnruc", Op::NoteNumbering, int(NoteStyle::UpperRoman)},
    {"ftnnchi", Op::NoteNumbering, int(NoteStyle::Chicago)},
    {"aftnnar", Op::NoteNumbering, EndnoteWord + int(NoteStyle::Arabic)},
    {"aftnnalc", Op::NoteNumbering, EndnoteWord + int(NoteStyle::LowerAlpha)},
    {"aftnnauc", Op::NoteNumbering, EndnoteWord + int(NoteStyle::UpperAlpha)},
    {"aftnnrlc", Op::NoteNumbering, EndnoteWord + int(NoteStyle::LowerRoman)},
    {"aftnnruc", Op::NoteNumbering, EndnoteWord + int(NoteStyle::UpperRoman)},
    {"aftnnchi", Op::NoteNumbering, EndnoteWord + int(NoteStyle::Chicago)},
    {"ftnstart", Op::NoteStart, 0}, {"aftnstart", Op::NoteStart, 1},
};
// clang-format on

std::vector<RtfControlWord> sortedWords()
{
    // Copies the main table, so the underline words can be added before sorting.
    std::vector<RtfControlWord> words(std::begin(Words), std::end(Words));
    for (std::size_t i = 0; i < std::size(UnderlineWords); ++i)
        words.push_back({UnderlineWords[i].name, Op::Underline, int(i)});
    // Sorts by std::string_view comparison, which compares bytes in order. lower_bound in
    // findControlWord assumes exactly this order, so the two comparators must stay the same.
    std::sort(words.begin(), words.end(),
              [](const RtfControlWord& a, const RtfControlWord& b) { return a.name < b.name; });
    return words;
}

} // namespace

const RtfControlWord* findControlWord(QByteArrayView name)
{
    // A function-local static is initialised once, even if callers arrive concurrently, so the
    // merge and sort run only on the first lookup.
    static const std::vector<RtfControlWord> words = sortedWords();
    // Views the bytes of the name without copying them. The comparison is byte for byte, so case
    // matters: "B" does not find "b".
    const std::string_view key(name.data(), std::size_t(name.size()));
    // Finds the first word that is not less than the key, which is where the key would be if it is
    // present.
    const auto found = std::lower_bound(
        words.begin(), words.end(), key,
        [](const RtfControlWord& word, std::string_view wanted) { return word.name < wanted; });
    // lower_bound only gives a position, so the name must still match exactly. For example, "foo"
    // lands on "footer" and returns nullptr. A match points into the static vector, so the pointer
    // stays valid for the rest of the program.
    return found != words.end() && found->name == key ? &*found : nullptr;
}

// Returns the underline table in its declared order, the order that the values given to Underline
// words refer to.
std::span<const RtfUnderlineWord> rtfUnderlineWords()
{
    return UnderlineWords;
}
