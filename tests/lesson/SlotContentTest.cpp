/*
 * Checks PrepareSlot, which turns a questionnaire field into a SlotContent. A SlotContent holds
 * the kind of content, the text typed answers are compared with, the text shown, the file the zoom
 * opens, any HTML page and, for RTF files, the parsed document. The fixture writes its files into
 * a temporary folder with rtfQuestions and temp subfolders. HTML content is written to temp as a
 * page named after the slot.
 */
#include "lesson/SlotContent.h"

#include "Fixtures.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

using Kind = SlotContent::Kind;

class SlotContentTest : public testing::Test {
protected:
    void SetUp() override
    {
        Fixtures::writeFile(rtfQuestions() + QStringLiteral("paris.rtf"),
                            "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\f0 "
                            "{\\b Paris}{\\v  secret}\\par}");
        Fixtures::writeFile(rtfQuestions() + QStringLiteral("empty.rtf"), "{\\rtf1\\ansi }");
        // This file has an .rtf name but cannot be read as RTF. The table expects it to give
        // Kind::Missing, unlike the plain text that a missing file gives.
        Fixtures::writeFile(rtfQuestions() + QStringLiteral("broken.rtf"),
                            QByteArray("\x01\x02\x00\x03", 4)); // neither RTF nor text
        Fixtures::writeFile(rtfQuestions() + QStringLiteral("lens.png"), "\x89PNG");
        // The file lies in a subfolder and differs in case from the field naming it, so the lookup
        // must map backslashes and ignore case.
        Fixtures::writeFile(rtfQuestions() + QStringLiteral("Optics/Lens.HTML"), "<p>lens</p>");
        // Puts a file into temp/ so the folder of pages exists. The Html case needs that folder,
        // since a missing pages folder makes the slot Missing.
        Fixtures::writeFile(tempDir() + QStringLiteral("keep"), "");
    }
    QString rtfQuestions() const { return folder.filePath(QStringLiteral("rtfQuestions/")); }
    QString tempDir() const { return folder.filePath(QStringLiteral("temp/")); }
    SlotContent prepare(const QByteArray& field, int slot = 1, bool symbolFont = false)
    {
        // The braced pair is the folder of questionnaire files, then the folder that HTML pages
        // are written to.
        return PrepareSlot(field, slot, {rtfQuestions(), tempDir()}, symbolFont);
    }

    QTemporaryDir folder;
};

TEST_F(SlotContentTest, EachKindOfContentIsDecidedOnce)
{
    const struct {
        QByteArray field;
        Kind kind;
        QByteArray text;      // what typed answers are compared with
        const char* zoomsTo;  // relative to the folder, or null for no zoom
        const char* htmlFile; // relative to the folder, or null
    } cases[] = {
        {"Paris", Kind::PlainText, "Paris", nullptr, nullptr},
        {"PARIS.RTF", Kind::RichTextFile, "Paris", "rtfQuestions/paris.rtf", nullptr},
        {"empty.rtf", Kind::RichTextFile, "", "rtfQuestions/empty.rtf", nullptr},
        {"lens.png", Kind::OtherFile, "file:rtfQuestions\\lens.png", "rtfQuestions/lens.png",
         nullptr},
        {"optics\\lens.html", Kind::HtmlFile, "optics\\lens.html", "rtfQuestions/Optics/Lens.HTML",
         "rtfQuestions/Optics/Lens.HTML"},
        {"<!--HTML--><b>&#937;</b>", Kind::Html, "<!--HTML--><b>&#937;</b>", "temp/AnswerB.html",
         "temp/AnswerB.html"},
        {"missing.rtf", Kind::PlainText, "missing.rtf", nullptr, nullptr},
        {"broken.rtf", Kind::Missing, "broken.rtf", nullptr, nullptr},
        {"", Kind::PlainText, "", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field.data());
        // Slot 2 writes HTML content to AnswerB.html; slot 0, used further down, writes
        // Question.html.
        const SlotContent content = prepare(c.field, 2);
        EXPECT_EQ(content.kind, c.kind);
        EXPECT_EQ(content.field, c.field);
        EXPECT_EQ(content.text, c.text);
        EXPECT_EQ(content.zoomTarget, c.zoomsTo ? folder.filePath(QLatin1String(c.zoomsTo)) : "");
        EXPECT_EQ(content.htmlFile, c.htmlFile ? folder.filePath(QLatin1String(c.htmlFile)) : "");
        // Only an RTF file is parsed into a document; every other kind leaves it null.
        EXPECT_EQ(content.document != nullptr, c.kind == Kind::RichTextFile);
    }
}

TEST_F(SlotContentTest, ARichTextDocumentIsReadOnceAndShowsWithoutItsHiddenText)
{
    const SlotContent content = prepare("paris.rtf");
    ASSERT_NE(content.document, nullptr);
    EXPECT_TRUE(content.document->toPlainText().startsWith(QStringLiteral("Paris")));
    // The hidden text after Paris is left out of the text shown.
    EXPECT_EQ(content.displayText, QStringLiteral("Paris"));
}

TEST_F(SlotContentTest, HtmlContentIsWrittenToTheSlotsFileEachTimeItIsShown)
{
    prepare("<!--html-->first", 0);
    const SlotContent second = prepare("<!--html-->second", 0);
    // Both prepares used slot 0, so the second wrote over the page of the first.
    QFile written(tempDir() + QStringLiteral("Question.html"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "<!--html-->second");
    EXPECT_EQ(second.htmlFile, written.fileName());

    // Without the folder of pages the content cannot be shown as a page, and no page is written
    // anywhere else.
    const QString pagesFolders[] = {tempDir() + "missing/", QString()};
    for (const QString& pagesFolder : pagesFolders) {
        const SlotContent unwritten =
            PrepareSlot("<!--html-->x", 0, {rtfQuestions(), pagesFolder}, false);
        EXPECT_EQ(unwritten.kind, Kind::Missing) << pagesFolder.toStdString();
        EXPECT_TRUE(unwritten.zoomTarget.isEmpty());
        EXPECT_EQ(unwritten.displayText, QStringLiteral("<!--html-->x"));
    }
    // This is a relative path: an empty pages folder must not make the page land in the working
    // directory.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("Question.html")));
}

TEST_F(SlotContentTest, OnlyTextOfTheQuestionnaireShowsInTheSymbolFont)
{
    // "abg" are alpha, beta, gamma in the Symbol font.
    EXPECT_EQ(prepare("abg", 1, true).displayText, QStringLiteral("αβγ"));
    EXPECT_EQ(prepare("abg", 1, true).text, "abg") << "answers are checked against the bytes";
    EXPECT_EQ(prepare("abg", 1, false).displayText, QStringLiteral("abg"));
    // The mapping applies only to plain text: RTF content and file links show unchanged even with
    // the flag set.
    EXPECT_EQ(prepare("paris.rtf", 1, true).displayText, QStringLiteral("Paris"));
    EXPECT_EQ(prepare("lens.png", 1, true).displayText,
              QStringLiteral("file:rtfQuestions\\lens.png"));
}

} // namespace
