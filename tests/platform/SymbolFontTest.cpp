#include "platform/SymbolFont.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

struct SymbolCase {
    char byte;
    char16_t shown;
};

void PrintTo(const SymbolCase& c, std::ostream* out)
{
    *out << "byte " << int(static_cast<unsigned char>(c.byte));
}

class SymbolCharacters : public testing::TestWithParam<SymbolCase> {};

TEST_P(SymbolCharacters, ShowAsGreekAndSigns)
{
    EXPECT_EQ(SymbolFont::toUnicode(GetParam().byte), QChar(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(
    Encoding, SymbolCharacters,
    testing::Values(
        SymbolCase{'a', u'\u03B1'}, SymbolCase{'b', u'\u03B2'}, SymbolCase{'c', u'\u03C7'},
        SymbolCase{'g', u'\u03B3'}, SymbolCase{'j', u'\u03D5'}, SymbolCase{'q', u'\u03B8'},
        SymbolCase{'V', u'\u03C2'}, SymbolCase{'W', u'\u03A9'}, SymbolCase{'D', u'\u0394'},
        SymbolCase{'J', u'\u03D1'}, SymbolCase{'1', u'1'}, SymbolCase{' ', u' '},
        SymbolCase{'"', u'\u2200'}, SymbolCase{'\xA5', u'\u221E'}, SymbolCase{'\xB3', u'\u2265'},
        SymbolCase{'\xD6', u'\u221A'}, SymbolCase{'\xE5', u'\u2211'}, SymbolCase{'\xF2', u'\u222B'},
        // undefined in the Symbol encoding: the Windows-1252 character
        SymbolCase{'\x80', u'\u20AC'}, SymbolCase{'\xF0', u'\u00F0'}, SymbolCase{'\x09', u'\t'}));

TEST(SymbolFont, WhatIsShownTypesBackToTheSameBytes)
{
    QByteArray printable;
    for (int byte = 0x20; byte < 0x7F; ++byte)
        printable.append(char(byte));
    EXPECT_EQ(SymbolFont::fromUnicode(SymbolFont::toUnicode(printable)), printable);
    EXPECT_EQ(SymbolFont::fromUnicode(u"\u03B1\u03B2\u03B3 = \u03C0"), QByteArray("abg = p"));
    // Latin letters typed directly stay the bytes they are.
    EXPECT_EQ(SymbolFont::fromUnicode(u"abc"), QByteArray("abc"));
}

TEST(SymbolFont, GreekLettersAreDistinct)
{
    QSet<QChar> shown;
    for (char byte = 'A'; byte <= 'Z'; ++byte)
        shown.insert(SymbolFont::toUnicode(byte));
    for (char byte = 'a'; byte <= 'z'; ++byte)
        shown.insert(SymbolFont::toUnicode(byte));
    EXPECT_EQ(shown.size(), 52);
}

TEST(SymbolFont, OnlyTheSymbolFontNameSelectsIt)
{
    EXPECT_TRUE(SymbolFont::isSymbolFont(u"Symbol"));
    EXPECT_FALSE(SymbolFont::isSymbolFont(u"symbol"));
    EXPECT_FALSE(SymbolFont::isSymbolFont(u"MS Sans Serif"));
}

} // namespace
