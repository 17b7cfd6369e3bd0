/*
 * Checks the encoding chosen by a field's font. The Symbol font shows stored bytes as Greek
 * letters and turns them back. Each encoding tells which characters it can store, and one it
 * cannot store is written as "?".
 */
#include "composer/FieldEncoding.h"

#include <gtest/gtest.h>

namespace {

TEST(FieldEncoding, SymbolFieldsShowTheirBytesAsGreekAndStoreThemBack)
{
    const FieldEncoding symbol = FieldEncoding::forFont(u"Symbol");
    ASSERT_TRUE(symbol.isSymbol());
    EXPECT_EQ(symbol.toText("abg"), QString::fromUtf8("αβγ"));
    EXPECT_EQ(symbol.toBytes(QString::fromUtf8("αβγ")), QByteArray("abg"));
    // asStored shows a typed Latin letter as the Greek one the Symbol font draws for it.
    EXPECT_EQ(symbol.asStored(u"a"), QString::fromUtf8("α")) << "a typed letter shows as drawn";
}

TEST(FieldEncoding, TellsWhichCharactersAFieldCanHold)
{
    const FieldEncoding normal = FieldEncoding::forFont(u"MS Sans Serif");
    const FieldEncoding hebrew = FieldEncoding::forFont(u"HebrewTH");
    const FieldEncoding symbol = FieldEncoding::forFont(u"Symbol");
    const struct {
        const char* text;
        bool normal;
        bool symbol;
    } cases[] = {
        {"plain ASCII ?", true, true}, {"é € œ", true, true}, {"π", false, true},
        {"日本", false, false},        {"😀", false, false},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(normal.canHold(text), c.normal) << c.text;
        // The Hebrew font is held to the normal column, since both store the same characters.
        EXPECT_EQ(hebrew.canHold(text), c.normal) << c.text << " (Hebrew keeps Windows-1252)";
        EXPECT_EQ(symbol.canHold(text), c.symbol) << c.text;
    }
    // The character the normal font cannot store becomes "?".
    EXPECT_EQ(normal.toBytes(QString::fromUtf8("a日")), QByteArray("a?"));
}

} // namespace
