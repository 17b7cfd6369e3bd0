#include "platform/Ansi.h"

#include <gtest/gtest.h>

namespace {

TEST(Ansi, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all.append(char(byte));
    const QString text = Ansi::toUnicode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(Ansi::fromUnicode(text), all);
}

struct CharacterCase {
    unsigned char byte;
    char16_t character;
};

void PrintTo(const CharacterCase& c, std::ostream* out)
{
    *out << "byte " << int(c.byte);
}

class AnsiCharacters : public testing::TestWithParam<CharacterCase> {};

TEST_P(AnsiCharacters, DecodesAndEncodes)
{
    const CharacterCase& c = GetParam();
    EXPECT_EQ(Ansi::toUnicode(char(c.byte)), QChar(c.character));
    EXPECT_EQ(Ansi::fromUnicode(QString(QChar(c.character))), QByteArray(1, char(c.byte)));
}

INSTANTIATE_TEST_SUITE_P(
    CodePage, AnsiCharacters,
    testing::Values(CharacterCase{'A', u'A'}, CharacterCase{0x80, u'\u20AC'}, // euro sign
                    CharacterCase{0x81, u'\u0081'}, CharacterCase{0x8D, u'\u008D'},
                    CharacterCase{0x8F, u'\u008F'}, CharacterCase{0x90, u'\u0090'},
                    CharacterCase{0x9D, u'\u009D'}, // the five undefined positions
                    CharacterCase{0x93, u'\u201C'}, // left double quotation mark
                    CharacterCase{0x9F, u'\u0178'}, // Y with diaeresis
                    CharacterCase{0xA0, u'\u00A0'}, // first byte of the Latin-1 half
                    CharacterCase{0xDF, u'\u00DF'}, // sharp s
                    CharacterCase{0xE4, u'\u00E4'}, // a with diaeresis
                    CharacterCase{0xFF, u'\u00FF'}));

TEST(Ansi, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach)
{
    // Omega, a C1 control that the code page shows as another character, and a character outside
    // the basic plane (a surrogate pair).
    const QString text =
        QStringLiteral("a\u03A9b") + QChar(0x0080) + QString::fromUcs4(U"\U0001F600");
    EXPECT_EQ(Ansi::fromUnicode(text), QByteArray("a?b??"));
    EXPECT_FALSE(Ansi::canEncode(0x03A9));
    EXPECT_FALSE(Ansi::canEncode(0x0080));
    EXPECT_TRUE(Ansi::canEncode(0x20AC));
    EXPECT_TRUE(Ansi::canEncode(0x008D));
    EXPECT_FALSE(Ansi::canEncodeAll(text));
    EXPECT_FALSE(Ansi::canEncodeAll(QString::fromUcs4(U"\U0001F600")));
    EXPECT_TRUE(Ansi::canEncodeAll(QStringLiteral("C:\\Fran\u00E7ais \u20AC\u0178.lgtv")));
}

TEST(Ansi, LowerCaseWithinTheCodePage)
{
    // Every byte: lower case is a byte of the code page whose character is the Unicode lower case
    // of the byte's character, or the byte itself.
    for (int value = 0; value < 256; ++value) {
        const char byte = char(value);
        const QChar character = Ansi::toUnicode(byte);
        const QByteArray lower = Ansi::toLower(QByteArrayView(&byte, 1));
        const QChar expected =
            Ansi::canEncode(character.toLower().unicode()) ? character.toLower() : character;
        EXPECT_EQ(Ansi::toUnicode(lower), QString(expected)) << value;
    }
    EXPECT_EQ(Ansi::toLower("K\xC4SE \xD7 \x8A"), QByteArray("k\xE4se \xD7 \x9A"));
}

} // namespace
