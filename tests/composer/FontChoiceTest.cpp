/*
 * Tests FontChoice, which turns a font button, the own font name and the title marks into the
 * question and answer fonts plus the font line to write, and turns a font line back into its
 * button. It also tests HtmlFormatting, which finds the HTML marker at the start of a field and
 * toggles it on a click, and the listing of font families.
 */
#include "composer/FontChoice.h"

#include "composer/HtmlFormatting.h"

#include <gtest/gtest.h>

namespace {

using FontChoice::Button;
using FontChoice::FieldFont;

// A default FieldFont is the normal font; in these cases the bool is true only for the Hebrew
// font.
const FieldFont Normal;
const FieldFont Greek{QStringLiteral("Symbol"), false};
const FieldFont Hebrew{QStringLiteral("HebrewTH"), true};
const FieldFont Own{QStringLiteral("Gentium"), false};

// The title marks place the font: no "-" the question, "-" first the answers, "--" both, "x-"
// (second mark without the first) both as well.
TEST(FontChoice, TitleMarksPlaceTheChosenFont)
{
    const struct {
        Button button;
        const char* title;
        FieldFont question;
        FieldFont answers;
        const char* fontLine;
    } cases[] = {
        {Button::Normal, "--", Normal, Normal, "MS Sans Serif"},
        {Button::Greek, "", Greek, Normal, "Symbol"},
        {Button::Greek, "-Greek", Normal, Greek, "Symbol"},
        {Button::Greek, "--", Greek, Greek, "Symbol"},
        {Button::Hebrew, "x-", Hebrew, Hebrew, "HebrewTH"},
        {Button::Hebrew, "-", Normal, Hebrew, "HebrewTH"},
        {Button::Own, "Title", Own, Normal, "Gentium"},
        {Button::Own, "-", Normal, Own, "Gentium"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // "Gentium" is the own font name and is used only by Button::Own. The Normal button gives
        // the normal font to both fields whatever the marks.
        const FontChoice::Fonts fonts = FontChoice::fontsFor(c.button, QStringLiteral("Gentium"),
                                                             TQuestionnaire::TitleMarks(c.title));
        EXPECT_EQ(fonts.question, c.question);
        EXPECT_EQ(fonts.answers, c.answers);
        EXPECT_EQ(fonts.fontLine, QLatin1String(c.fontLine));
    }
}

TEST(FontChoice, TheFontLineNamesItsButton)
{
    EXPECT_EQ(FontChoice::buttonFor(QStringLiteral("MS Sans Serif")), Button::Normal);
    EXPECT_EQ(FontChoice::buttonFor(QStringLiteral("Symbol")), Button::Greek);
    EXPECT_EQ(FontChoice::buttonFor(QStringLiteral("HebrewTH")), Button::Hebrew);
    EXPECT_EQ(FontChoice::buttonFor(QStringLiteral("symbol")), Button::Own)
        << "names are compared exactly";
    // Any name other than the three exact ones, even an empty one, means the own font.
    EXPECT_EQ(FontChoice::buttonFor(QString()), Button::Own);
}

TEST(HtmlFormatting, TheMarkerIsFoundInAnyCase)
{
    EXPECT_TRUE(HtmlFormatting::beginsWithMarker(u"<!--HTML--><b>x</b>"));
    EXPECT_TRUE(HtmlFormatting::beginsWithMarker(u"<!--html-->"));
    EXPECT_FALSE(HtmlFormatting::beginsWithMarker(u"<!--html--"));
    // The marker must be complete and begin at the very first character.
    EXPECT_FALSE(HtmlFormatting::beginsWithMarker(u" <!--html-->"));
}

TEST(HtmlFormatting, AClickPutsTheMarkerInFrontOrTakesItAway)
{
    using HtmlFormatting::Edit;
    // The marker "<!--html-->" has 11 characters. Adding it moves the caret 11 on; removing it
    // moves the caret 11 back, but not below 0: caret 13 becomes 2, caret 3 becomes 0. A marker
    // that is already there on a down click, or missing on an up click, gives nullopt.
    const struct {
        const char* text;
        int caret;
        bool down;
        std::optional<Edit> edit;
    } cases[] = {
        {"", 0, true, Edit{QStringLiteral("<!--html-->"), 11}},
        {"<!--html-->", 11, false, Edit{QString(), 0}},
        {"a<b>", 2, true, Edit{QStringLiteral("<!--html-->a<b>"), 11}},
        {"<!--HTML-->a<b>", 13, false, Edit{QStringLiteral("a<b>"), 2}},
        {"<!--HTML-->a", 3, false, Edit{QStringLiteral("a"), 0}},
        {"<!--html-->a", 0, true, std::nullopt},
        {"plain", 0, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HtmlFormatting::afterClick(QString::fromLatin1(c.text), c.caret, c.down), c.edit);
    }
}

TEST(FontChoice, FamilyNamesLeaveOutTheFoundry)
{
    // A bracketed foundry at the end is cut off, the two C059 entries merge and the list is
    // sorted. Brackets inside a name stay.
    EXPECT_EQ(FontChoice::familyNames({QStringLiteral("DejaVu Sans"), QStringLiteral("C059 [UKWN]"),
                                       QStringLiteral("C059 [URW]"), QStringLiteral("Arial"),
                                       QStringLiteral("Odd [Name] Font")}),
              QStringList({QStringLiteral("Arial"), QStringLiteral("C059"),
                           QStringLiteral("DejaVu Sans"), QStringLiteral("Odd [Name] Font")}));
}

} // namespace
