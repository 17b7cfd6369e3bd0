/*
 * Tests the conversions between text and numeric character references. Every UTF-16 code unit at
 * or above a limit is written as "&#n;", and references are read back in every form the reader
 * accepts.
 */
#include "composer/NumericReferences.h"

#include <gtest/gtest.h>

namespace {

// The text of a case, "@" standing for the character with code 0.
QString text(const char* utf8)
{
    return QString::fromUtf8(utf8).replace(QLatin1Char('@'), QChar(0));
}

TEST(NumericReferences, WriteEveryCodeUnitFromTheLimitOnAsAReference)
{
    const struct {
        const char* text;
        int limit;
        const char* expected;
    } cases[] = {
        {"π r²", 256, "&#960; r²"},
        {"Müller, Françoise, Øre, ÿ", 256, "Müller, Françoise, Øre, ÿ"},
        {"5 €", 256, "5 &#8364;"},
        {"αβ", 256, "&#945;&#946;"},
        {"😀!", 256, "&#55357;&#56832;!"},
        {"é and e", 128, "&#233; and e"},
        {"", 256, ""},
    };
    // A character beyond 16 bits gives two references, one per code unit; with limit 128, é is
    // written too.
    for (const auto& c : cases)
        EXPECT_EQ(ToNumericReferences(text(c.text), c.limit), text(c.expected)) << c.text;
}

TEST(NumericReferences, ReadEveryWayOfWritingTheNumber)
{
    // The semicolon is optional, and hex takes x, X, 0x or $. Blanks and a plus sign before the
    // digits are skipped, and no digits gives character 0. 66496, which is 65536 above 960, gives
    // π too. With eleven digits, the last one and ";" stay as text.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"&#960;", "π"},
        {"&#x3C0;", "π"},
        {"&#X3c0;", "π"},
        {"&#0x3C0;", "π"},
        {"&#$3C0;", "π"},
        {"a&#960b", "aπb"},
        {"&#960 is pi", "π is pi"},
        {"&#960;;", "π;"},
        {"&#  960;", "π"},
        {"&#+960;", "π"},
        {"&#-960;", "\xEF\xB1\x80"},
        {"&#66496;", "π"},
        {"&#0000000065;", "A"},
        {"&#00000000651;", "A1;"},
        {"&#        960;", "`0;"},
        {"&#;x", "@x"},
        {"&#", "@"},
        {"&#x;", "@x;"},
        {"&#0x;", "@x;"},
        {"& #960; &#960", "& #960; π"},
        {"&&#65;", "&A"},
        {"&#38;#65;", "&#65;"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FromNumericReferences(text(c.text)), text(c.expected)) << c.text;
}

TEST(NumericReferences, ComeBackToTheTextTheyWereMadeFrom)
{
    const QString original = text("Grüße: π ≈ 3.14, 😀 and 𝄞 cost 5 €\nשלום & more");
    const QString references = ToNumericReferences(original);
    // Without a limit, only code units below 256 are left, yet reading gives the original back.
    for (const QChar character : references)
        ASSERT_LT(character.unicode(), 256) << references.toStdString();
    EXPECT_EQ(FromNumericReferences(references), original);
}

} // namespace
