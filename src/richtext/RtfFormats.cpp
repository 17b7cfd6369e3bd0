/*
 * Turns the RTF reader's character and paragraph state into Qt formats, looking up fonts, colours
 * and link targets by their numbers in the document's tables. Mostly only what differs from the
 * plain state is set, so a plain state gives a nearly empty format. Numbers outside a table set
 * nothing, and spacing values are clamped before conversion.
 */
#include "richtext/RtfFormats.h"

#include "richtext/Indents.h"
#include "richtext/RichTextProperties.h"
#include "richtext/RtfControlWords.h"
#include "richtext/RtfLimits.h"

namespace {

QColor colorAt(const RtfDocumentTables& tables, int index)
{
    // Index 0 and any number past the table give an invalid colour, which the callers skip,
    // leaving the automatic colour.
    return index > 0 && index < tables.colors.size() ? tables.colors.at(index) : QColor();
}

qreal pixels(int twips)
{
    return twips / Indents::TwipsPerPixel;
}

} // namespace

QTextCharFormat rtfCharFormat(const RtfCharState& state, const RtfDocumentTables& tables)
{
    QTextCharFormat format;
    // A font number missing from the table, or a font without a name, leaves the family unset.
    const auto font = tables.fonts.constFind(state.font);
    if (font != tables.fonts.cend() && !font->name.isEmpty())
        format.setFontFamilies(QStringList{font->name});
    // RTF sizes are in half points: \fs24 gives 12 pt. The size is set in every format, unlike the
    // other properties.
    format.setFontPointSize(state.halfPoints / 2.0);
    if (state.bold)
        format.setFontWeight(QFont::Bold);
    if (state.italic)
        format.setFontItalic(true);
    if (state.strike)
        format.setFontStrikeOut(true);
    const auto underlines = rtfUnderlineWords();
    // Index 0 sets no underline, and numbers past the table are ignored.
    if (state.underline > 0 && state.underline < underlines.size()) {
        const RtfUnderlineWord& word = underlines[state.underline];
        format.setUnderlineStyle(word.style);
        // Several RTF underline words can share one Qt style. Only the first word with that style
        // is recovered from the style alone, so any other word is also kept by name in a property.
        const bool usual = std::find_if(underlines.begin(), underlines.end(), [&](const auto& w) {
                               return w.style == word.style;
                           })->name == word.name;
        if (!usual)
            format.setProperty(RichTextProperty::RtfUnderline,
                               QString::fromLatin1(word.name.data(), qsizetype(word.name.size())));
    }
    if (state.vertical == RtfVerticalPosition::Superscript)
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (state.vertical == RtfVerticalPosition::Subscript)
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (state.capitals == RtfCapitals::All)
        format.setFontCapitalization(QFont::AllUppercase);
    else if (state.capitals == RtfCapitals::Small)
        format.setFontCapitalization(QFont::SmallCaps);
    if (const QColor color = colorAt(tables, state.foreground); color.isValid())
        format.setForeground(color);
    if (const QColor color = colorAt(tables, state.background); color.isValid())
        format.setBackground(color);
    if (state.link >= 0 && state.link < tables.links.size()) {
        format.setAnchor(true);
        format.setAnchorHref(tables.links.at(state.link));
    }
    if (state.protect)
        format.setProperty(RichTextProperty::Protected, true);
    if (state.disabled)
        format.setProperty(RichTextProperty::Disabled, true);
    return format;
}

QTextBlockFormat rtfBlockFormat(const RtfParaState& state, const RtfDocumentTables& tables)
{
    QTextBlockFormat format;
    static constexpr Qt::Alignment Alignments[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter,
                                                   Qt::AlignJustify};
    // 0 leaves Qt's default alignment; other values pick from the array, with negative ones
    // clamped to left and those above 3 to justify.
    if (state.alignment != 0)
        format.setAlignment(Alignments[std::clamp(state.alignment, 0, 3)]);
    Indents::set(format, Indents::toQt(RtfLimits::indents({state.left, state.first, state.right})));
    if (state.before != 0)
        format.setTopMargin(pixels(state.before));
    if (state.after != 0)
        format.setBottomMargin(pixels(state.after));
    // With \slmult the spacing is in 240ths of a line, so 360 gives 150%, clamped to between about
    // 0.4% and 1000%. Otherwise a positive value is an at-least height and a negative one an exact
    // height, in twips, capped at 32767; the negation is done in 64 bits, so the most negative int
    // cannot overflow.
    if (state.lineSpacing != 0) {
        if (state.lineMultiple)
            format.setLineHeight(std::clamp(state.lineSpacing, 1, 2400) * 100.0 / 240,
                                 QTextBlockFormat::ProportionalHeight);
        else if (state.lineSpacing > 0)
            format.setLineHeight(pixels(std::min(state.lineSpacing, 32767)),
                                 QTextBlockFormat::MinimumHeight);
        else
            format.setLineHeight(pixels(std::min(-qint64(state.lineSpacing), qint64(32767))),
                                 QTextBlockFormat::FixedHeight);
    }
    if (state.pageBreakBefore)
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    if (const QColor color = colorAt(tables, state.background); color.isValid())
        format.setBackground(color);
    // Tab stops are set only when the paragraph has any, so a format without them stays free of
    // the property.
    if (!state.tabs.isEmpty())
        format.setTabPositions(state.tabs);
    return format;
}
