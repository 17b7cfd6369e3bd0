/*
 * Checks the text ShownText gives a questionnaire field for plain text, an RTF file, another file,
 * HTML content, a missing file and an empty field, using files written to a temporary rtfQuestions
 * folder.
 */
#include "lesson/ShownText.h"

#include "Fixtures.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ShownText, EachKindOfContentShowsItsText)
{
    QTemporaryDir folder;
    // The folder path ends in a slash, the form in which it is passed to ShownText.
    const QString rtfQuestions = folder.filePath(QStringLiteral("rtfQuestions/"));
    Fixtures::writeFile(rtfQuestions + QStringLiteral("paris.rtf"),
                        "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\f0 "
                        "{\\b Paris}{\\v  secret}\\par}");
    Fixtures::writeFile(rtfQuestions + QStringLiteral("empty.rtf"), "{\\rtf1\\ansi }");
    // lens.png is shown as a file: link into rtfQuestions, not as its content.
    Fixtures::writeFile(rtfQuestions + QStringLiteral("lens.png"), "\x89PNG");
    const struct {
        QByteArray field;
        QByteArray shown;
    } cases[] = {
        {"Paris", "Paris"},
        {"PARIS.RTF", "Paris"}, // hidden text is no part of it
        {"empty.rtf", ""},      // so answer C or D naming it is not offered
        {"lens.png", "file:rtfQuestions\\lens.png"},
        {"<!--html--><b>&#937;</b>", "<!--html--><b>&#937;</b>"},
        {"missing.rtf", "missing.rtf"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownText(c.field, rtfQuestions), c.shown) << c.field.data();
}

} // namespace
