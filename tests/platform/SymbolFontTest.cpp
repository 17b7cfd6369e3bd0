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
        SymbolCase{'\xA0', u'\u20AC'}, SymbolCase{'\xD2', u'\u00AE'}, SymbolCase{'\xD4', u'\u2122'},
        // undefined in the Symbol encoding, or a second copy of a sign: a private-use character
        SymbolCase{'\x80', u'\uF080'}, SymbolCase{'\x99', u'\uF099'}, SymbolCase{'\x7F', u'\uF07F'},
        SymbolCase{'\xE2', u'\uF0E2'}, SymbolCase{'\xF0', u'\uF0F0'}, SymbolCase{'\xFF', u'\uF0FF'},
        // control bytes stay themselves
        SymbolCase{'\x09', u'\t'}));

// Each of the 256 byte values shows as a character of its own, which gives the same byte back: a
// field read and written again keeps every byte.
TEST(SymbolFont, EveryByteComesBackFromTheCharacterItShowsAs)
{
    QByteArray all;
    QSet<QChar> shown;
    for (int value = 0; value < 256; ++value) {
        const char byte = char(value);
        all.append(byte);
        const QChar character = SymbolFont::toUnicode(byte);
        shown.insert(character);
        EXPECT_EQ(SymbolFont::fromUnicode(QString(character)), QByteArray(1, byte))
            << "byte " << value << " shows as U+" << std::hex << int(character.unicode());
    }
    EXPECT_EQ(shown.size(), 256);
    EXPECT_EQ(SymbolFont::fromUnicode(SymbolFont::toUnicode(all)), all);
    // What Windows types for a symbol font's byte reaches the same byte.
    EXPECT_EQ(SymbolFont::fromUnicode(u"\uF061\uF080"), QByteArray("a\x80"));
}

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
