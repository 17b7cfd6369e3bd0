/*
 * Checks the two stored forms of the options password. The old form is the decimal 32-bit product
 * of the text's Windows-1252 byte sum and 1713. The new form is a salted PBKDF2-SHA256 hash. The
 * tests also check how matches() and isOldForm() tell the two forms apart.
 */
#include "app/OptionsPassword.h"

#include <gtest/gtest.h>

namespace {

using namespace OptionsPassword;

// Worked case: "abc" has bytes 97+98+99 = 294, and 294 × 1713 = 503622. "Käse" gives
// 75+228+115+101 = 519, so 889047. Any order of the same letters gives the same value.
TEST(OptionsPassword, OldFormIsTheByteSumTimes1713)
{
    const struct {
        QString text;
        const char* stored;
    } cases[] = {
        {QStringLiteral("abc"), "503622"},
        {QStringLiteral("cba"), "503622"}, // the weakness of the old form
        {QString(), "0"},
        {QStringLiteral("K\u00E4se"), "889047"}, // the Windows-1252 byte of the umlaut counts
        {QString(20000, QLatin1Char('x')), "-183767296"}, // wraps as a 32-bit signed number
    };
    // For the wrap case, 20000 × 'x' (120) is 2400000, and times 1713 that is 4111200000. This
    // passes the 32-bit range and wraps to 4111200000 − 4294967296 = −183767296. Only the first
    // eight characters go into a failure message.
    for (const auto& c : cases)
        EXPECT_EQ(ScramblePassword(c.text), QLatin1String(c.stored))
            << c.text.left(8).toStdString();
}

TEST(OptionsPassword, Pbkdf2MatchesTheStandardTestVectors)
{
    // These are fixed known outputs for PBKDF2-HMAC-SHA256 with a 32-byte key, one at a single
    // iteration and one at 80000, compared as hex.
    EXPECT_EQ(pbkdf2Sha256("passwd", "salt", 1).toHex(),
              QByteArray("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"));
    EXPECT_EQ(pbkdf2Sha256("Password", "NaCl", 80000).toHex(),
              QByteArray("4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"));
}

TEST(OptionsPassword, NewFormIsASaltedHashThatOnlyThePasswordMatches)
{
    // Two hashes of one text differ, because each draws its own salt, yet both verify. A change of
    // case, of order or an empty text does not verify.
    const QString first = hash(QStringLiteral("Geheim1"));
    const QString second = hash(QStringLiteral("Geheim1"));
    EXPECT_TRUE(first.startsWith(QLatin1String(HashPrefix)));
    EXPECT_NE(first, second) << "each hash has its own salt";
    EXPECT_FALSE(isOldForm(first));
    EXPECT_TRUE(matches(QStringLiteral("Geheim1"), first));
    EXPECT_TRUE(matches(QStringLiteral("Geheim1"), second));
    for (const QString& wrong : {QStringLiteral("geheim1"), QStringLiteral("1Geheim"), QString()})
        EXPECT_FALSE(matches(wrong, first)) << wrong.toStdString();
}

TEST(OptionsPassword, StoredValuesAreReadInBothForms)
{
    // A fixed salt and 1000 iterations give a value that can be reproduced. Raising the count
    // written in it to 1001 derives another key, so "abc" no longer matches. Only an optionally
    // signed decimal is the old form, so "12a", a lone "-" and an empty value match nothing.
    const QString salted = hash(QStringLiteral("abc"), "0123456789abcdef", 1000);
    const struct {
        QString stored;
        bool oldForm;
        bool matchesAbc;
    } cases[] = {
        {QStringLiteral("503622"), true, true},
        {QStringLiteral("-183767296"), true, false},
        {QStringLiteral("503623"), true, false},
        {salted, false, true},
        {QString(salted).replace(QStringLiteral("$1000$"), QStringLiteral("$1001$")), false, false},
        {QStringLiteral("pbkdf2-sha256$0$AA==$AA=="), false, false},
        {QStringLiteral("pbkdf2-sha256$x"), false, false},
        {QStringLiteral("12a"), false, false},
        {QStringLiteral("-"), false, false},
        {QString(), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isOldForm(c.stored), c.oldForm) << c.stored.toStdString();
        EXPECT_EQ(matches(QStringLiteral("abc"), c.stored), c.matchesAbc) << c.stored.toStdString();
    }
}

} // namespace
