/*
 * Checks how HtmlPage::Decode turns bytes into text: a page file may name its own character set,
 * while any other HTML is read as Windows-1252.
 */
#include "lesson/HtmlPage.h"

#include <gtest/gtest.h>

namespace {

TEST(HtmlPage, ReadsWindows1252UnlessAPageNamesItsCharacterSet)
{
    const QByteArray utf8Page =
        "<html><head><meta charset=\"utf-8\"></head><body>\xC3\xA9t\xC3\xA9</body></html>";
    // In Windows-1252, 0xE9 is é and 0x80 is the euro sign, U+20AC, so both readings of this page
    // give the same text.
    const QByteArray plainPage = "<html><body>\xE9t\xE9 \x80</body></html>";
    const struct {
        QByteArray bytes;
        bool pageFile;
        QString expected;
    } cases[] = {
        {utf8Page, true, QString::fromUtf8(utf8Page)},
        // HTML content of a questionnaire is the file's own bytes, whatever it says.
        {utf8Page, false,
         QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>\u00C3\u00A9t\u00C3"
                        "\u00A9</body></html>")},
        {plainPage, true, QStringLiteral("<html><body>\u00E9t\u00E9 \u20AC</body></html>")},
        {plainPage, false, QStringLiteral("<html><body>\u00E9t\u00E9 \u20AC</body></html>")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HtmlPage::Decode(c.bytes, c.pageFile), c.expected) << c.bytes.constData();
}

} // namespace
