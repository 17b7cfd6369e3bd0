/*
 * Checks how ZoomText turns free text into the one-line text that a field's font stores, whether a
 * field can hold a text, and which preview file it writes. Each test builds a FieldEncoding for a
 * font with forFont and passes it to toFieldText, fieldCanHold or writePreview. It then compares
 * the result with expected strings or with the bytes read back from the file.
 */
#include "composer/ZoomText.h"

#include "composer/FieldEncoding.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ZoomText, TheFieldTakesTheTextOnOneLineWithoutCodeZero)
{
    const FieldEncoding normal = FieldEncoding::forFont(u"MS Sans Serif");
    // Each line break becomes one space, whether it is CR LF, a lone CR, a lone LF or a Unicode
    // line or paragraph separator. So "a\n\r\nb" gives two spaces: one for the lone LF and one for
    // the CR LF. A no-break space stays, and NUL is dropped.
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {u"one line"_qs, u"one line"_qs},
        {u"a\r\nb"_qs, u"a b"_qs},
        {u"a\rb\nc"_qs, u"a b c"_qs},
        {u"a\u2028b\u2029c"_qs, u"a b c"_qs},
        {u"a\n\r\nb"_qs, u"a  b"_qs},
        {u"a\r\n\r\n"_qs, u"a  "_qs},
        {u"\n"_qs, u" "_qs},
        {u"wait\u00A0here"_qs, u"wait\u00A0here"_qs},
        {QStringLiteral("a") + QChar(0) + QStringLiteral("b"), u"ab"_qs},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZoomText::toFieldText(c.text, normal), c.expected) << c.text.toStdString();
}

TEST(ZoomText, TheFieldTakesBackWhatItsFontStores)
{
    const FieldEncoding normal = FieldEncoding::forFont(u"Arial");
    const FieldEncoding symbol = FieldEncoding::forFont(u"Symbol");
    // Characters the normal font cannot store, here π and the emoji, come back as ?. The symbol
    // font stores b where it shows β, so b comes back as β.
    EXPECT_EQ(ZoomText::toFieldText(u"5 € or π\n😀"_qs, normal), u"5 € or ? ?"_qs);
    EXPECT_EQ(ZoomText::toFieldText(u"απ\nb"_qs, symbol), u"απ β"_qs);

    const struct {
        QString text;
        bool normal;
        bool symbol;
    } cases[] = {
        {u"a\u2028b\u2029c\r\n"_qs, true, true},
        {u"5 € – „ok“"_qs, true, true},
        {u"2πr"_qs, false, true},
        {u"😀"_qs, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZoomText::fieldCanHold(c.text, normal), c.normal) << c.text.toStdString();
        EXPECT_EQ(ZoomText::fieldCanHold(c.text, symbol), c.symbol) << c.text.toStdString();
    }
}

TEST(ZoomText, ThePreviewHoldsTheLinesAsTheFieldStoresThem)
{
    const FieldEncoding normal = FieldEncoding::forFont(u"MS Sans Serif");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("temp.html"));
    // The file holds the text in the font's single-byte encoding with CR LF after each line.
    // Markup and entities pass through untouched, while π, which this font lacks, becomes ?.
    ASSERT_TRUE(ZoomText::writePreview(path, u"<b>Grüße</b>\n&#960; π"_qs, normal).ok());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("<b>Gr\xFC\xDF"
                                         "e</b>\r\n&#960; ?\r\n"));
    file.close();

    // A second write to the same path replaces the file rather than appending to it.
    ASSERT_TRUE(ZoomText::writePreview(path, u"new"_qs, normal).ok());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("new\r\n")) << "the file is replaced";
    file.close();

    // Under the symbol font, Greek letters are written as the bytes that font stores for them, and
    // those bytes read as Latin letters.
    ASSERT_TRUE(
        ZoomText::writePreview(path, u"<i>αβ</i>"_qs, FieldEncoding::forFont(u"Symbol")).ok());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("<i>ab</i>\r\n"));
}

} // namespace
