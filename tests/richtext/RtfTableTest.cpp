// Tables as Word and LibreOffice write them: nested tables, merged cells and tables wider than a
// page, read into QTextTable and written back so that a second reading sees the same table.

#include "DocumentDescription.h"
#include "Fixtures.h"
#include "richtext/HiddenText.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<QTextDocument> readFixture(const char* name)
{
    return readRtf(Fixtures::bytes(QStringLiteral("richtext/") + name));
}

} // namespace

TEST(RtfTables, NestedTableFallbackTextIsNotShown)
{
    const QString text = HiddenText::visibleText(*readFixture("nested-table.rtf"));
    for (const char* words : {"Inner one", "Inner two", "Inner three", "Inner four"})
        EXPECT_EQ(text.count(words), 1) << words << " in\n" << text.toStdString();
    EXPECT_FALSE(text.contains("Inner one, Inner two"));
}
