/*
 * Maps the pressed font button and the title marks to the fonts of the question and answer fields,
 * and a font line back to its button. It also reduces installed font families to sorted family
 * names.
 */
#include "composer/FontChoice.h"

#include "platform/SymbolFont.h"

namespace FontChoice {

Fonts fontsFor(Button button, const QString& ownFont, TQuestionnaire::Marks marks)
{
    // Starts as the normal, left-to-right font, which is what the Normal button leaves.
    FieldFont special;
    switch (button) {
    case Button::Normal:
        break;
    case Button::Greek:
        special.name = QString::fromLatin1(SymbolFont::FontName);
        break;
    case Button::Hebrew:
        // Hebrew is the only button whose fields read from right to left.
        special = {QString::fromLatin1(TQuestionnaire::HebrewFontName), true};
        break;
    case Button::Own:
        special.name = ownFont;
        break;
    }
    Fonts fonts;
    fonts.fontLine = special.name;
    // A field the title marks leave out keeps the normal font, while fontLine still names the
    // chosen one.
    if (marks.question)
        fonts.question = special;
    if (marks.answers)
        fonts.answers = special;
    return fonts;
}

Button buttonFor(const QString& fontLine)
{
    if (fontLine == QLatin1String(TQuestionnaire::NormalFontName))
        return Button::Normal;
    if (fontLine == QLatin1String(SymbolFont::FontName))
        return Button::Greek;
    if (fontLine == QLatin1String(TQuestionnaire::HebrewFontName))
        return Button::Hebrew;
    return Button::Own;
}

QStringList familyNames(const QStringList& installed)
{
    QStringList names;
    for (const QString& family : installed) {
        // Example: "C059 [UKWN]" becomes "C059". A bracket at position 0, or a name that does not
        // end in ']', stays whole.
        const qsizetype foundry = family.indexOf(QLatin1String(" ["));
        names.append(family.endsWith(QLatin1Char(']')) && foundry > 0 ? family.left(foundry)
                                                                      : family);
    }
    names.sort(Qt::CaseInsensitive);
    // The names are sorted before exact duplicates are removed.
    names.removeDuplicates();
    return names;
}

} // namespace FontChoice
