/*
 * Tests how Content finds the files that a questionnaire refers to. Folders derives four folders
 * from the questionnaire's path. Classify decides whether a question or answer field is inline
 * HTML, a file in rtfQuestions, or plain text. FindExplanationFile chooses between the Knowledge
 * folder beside the questionnaire folder and the one inside it. The fixture lays out a temporary
 * tree with both Knowledge folders and with names whose case differs from the fields, so each
 * lookup has to match without case.
 */
#include "questionnaire/Content.h"

#include "Fixtures.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Content::Kind;

class ContentFolders : public testing::Test {
protected:
    void SetUp() override
    {
        // 'Knowledge/europe.RTF' sits beside 'Tavo Files', so Europe.rtf exists in both Knowledge
        // folders and the lookup order decides which is found.
        for (const char* file :
             {"Tavo Files/rtfQuestions/Circuit.RTF", "Tavo Files/rtfQuestions/lens.HTML",
              "Tavo Files/rtfQuestions/pendulum.png", "Tavo Files/rtfQuestions/Optics/prism.rtf",
              "Tavo Files/rtfQuestions/\xC3\xA4rger.rtf", // "ärger.rtf"
              "Tavo Files/Knowledge/Europe.rtf", "Tavo Files/Knowledge/Rivers.html",
              "Knowledge/europe.RTF"})
            Fixtures::writeFile(root.filePath(QString::fromUtf8(file)), "content");
        // A folder whose name ends in .rtf, so that Classify has to tell a folder from a file of
        // that name.
        QDir(root.path()).mkpath(QStringLiteral("Tavo Files/rtfQuestions/folder.rtf"));
    }
    QString at(const char* relative) const { return root.filePath(QString::fromUtf8(relative)); }
    // The questionnaire file itself is never created; Folders works from its path alone.
    Content::Folders folders() const { return Content::Folders(at("Tavo Files/Geography.tve")); }

    QTemporaryDir root;
};

TEST_F(ContentFolders, FoldersOfAQuestionnaire)
{
    const Content::Folders f = folders();
    EXPECT_EQ(f.questionnaireFolder, at("Tavo Files/"));
    EXPECT_EQ(f.rtfQuestions, at("Tavo Files/rtfQuestions/"));
    EXPECT_EQ(f.knowledgeInside, at("Tavo Files/Knowledge/"));
    // knowledgeBeside lies in the parent of the questionnaire folder: for '<root>/Tavo
    // Files/Geography.tve' that is '<root>/Knowledge/'.
    EXPECT_EQ(f.knowledgeBeside, at("Knowledge/"));
    EXPECT_EQ(Content::Folders(QStringLiteral("/Geography.tve")).knowledgeBeside,
              QStringLiteral("/Knowledge/"))
        << "a questionnaire at the root has no folder beside its own";
}

TEST_F(ContentFolders, ClassifiesEachField)
{
    // The HTML marker must open the field and is matched without case; a leading blank or an
    // unclosed marker leaves plain text. File names are matched without case and with backslashes,
    // the path returned is the name as it is on disk, and that name's extension gives
    // RichTextFile, WebPageFile or OtherFile.
    const struct {
        QByteArray field;
        Kind kind;
        const char* file; // relative to rtfQuestions, for the file kinds
    } cases[] = {
        {"<!--html--><b>&#937;</b>", Kind::Html, nullptr},
        {"<!--HTML-->x", Kind::Html, nullptr},
        {"<!--Html-->", Kind::Html, nullptr},
        {" <!--html-->x", Kind::PlainText, nullptr},
        {"<!--html", Kind::PlainText, nullptr},
        {"Circuit.rtf", Kind::RichTextFile, "Circuit.RTF"},
        {"CIRCUIT.RTF", Kind::RichTextFile, "Circuit.RTF"},
        {"Lens.html", Kind::WebPageFile, "lens.HTML"},
        {"pendulum.png", Kind::OtherFile, "pendulum.png"},
        {"optics\\Prism.rtf", Kind::RichTextFile, "Optics/prism.rtf"},
        {"\xE4rger.rtf", Kind::RichTextFile, "\xC3\xA4rger.rtf"}, // Windows-1252 field
        {"missing.rtf", Kind::PlainText, nullptr},
        {"folder.rtf", Kind::PlainText, nullptr},
        {"", Kind::PlainText, nullptr},
        {"Paris", Kind::PlainText, nullptr},
    };
    const QString rtfQuestions = folders().rtfQuestions;
    for (const auto& c : cases) {
        // Fields are Windows-1252 bytes, so "\xE4" must become ä before it can match the UTF-8
        // name on disk; a missing name, or one that names a folder, yields PlainText with no path.
        const Content::Classified classified = Content::Classify(c.field, rtfQuestions);
        EXPECT_EQ(classified.kind, c.kind) << c.field.data();
        EXPECT_EQ(classified.filePath,
                  c.file ? rtfQuestions + QString::fromUtf8(c.file) : QString())
            << c.field.data();
    }
}

TEST_F(ContentFolders, ExplanationFileIsLookedForBesideFirst)
{
    // Europe.rtf exists in both folders and the beside copy, europe.RTF, wins; rivers.html exists
    // only inside.
    EXPECT_EQ(Content::FindExplanationFile("Europe.rtf", folders()), at("Knowledge/europe.RTF"));
    EXPECT_EQ(Content::FindExplanationFile("rivers.html", folders()),
              at("Tavo Files/Knowledge/Rivers.html"));
    EXPECT_EQ(Content::FindExplanationFile("Missing.rtf", folders()),
              at("Tavo Files/Knowledge/Missing.rtf"))
        << "a missing file is named inside, for the message";
}

TEST(Content, RichTextExplanationsEndInRtf)
{
    // The '.rtf' test ignores case and looks only at the end of the name.
    EXPECT_TRUE(Content::IsRichTextExplanation("Europe.rtf"));
    EXPECT_TRUE(Content::IsRichTextExplanation("Europe.RTF"));
    EXPECT_FALSE(Content::IsRichTextExplanation("Europe.rtf.html"));
    EXPECT_FALSE(Content::IsRichTextExplanation(""));
}

TEST(Content, EachSlotHasItsHtmlFile)
{
    QStringList names;
    // Slot 0 is the question and slots 1 to 4 are answers A to D.
    for (int slot = 0; slot < 5; ++slot)
        names.append(Content::HtmlFileName(slot));
    EXPECT_EQ(names.join(QLatin1Char(' ')),
              QStringLiteral("Question.html AnswerA.html AnswerB.html AnswerC.html AnswerD.html"));
}

} // namespace
