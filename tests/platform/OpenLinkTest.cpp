/*
 * Tests ResolveLink, which turns a link and a base folder into a LinkTarget of kind File, Address
 * or Missing. It also tests OpenLink, which hands a resolved target to a LinkOpener or reports a
 * missing file through a Prompter. The LinkFiles fixture lays out a small tree of one-byte files
 * under a temporary root. RecordingOpener only records what would have been opened, so no program
 * is started.
 */
#include "platform/OpenLink.h"

#include "Fixtures.h"
#include "ScriptedPrompter.h"
#include "platform/LinkTarget.h"

#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Kind = LinkTarget::Kind;

class LinkFiles : public testing::Test {
protected:
    void SetUp() override
    {
        // rtfQuestions nested inside rtfQuestions lets a test see which folder a
        // "rtfQuestions\..." link picks; "with blank.pdf" exercises percent-encoding.
        for (const char* file :
             {"Tavo Files/rtfQuestions/Lens.PNG", "Tavo Files/rtfQuestions/sub/Circuit.rtf",
              "Tavo Files/rtfQuestions/rtfQuestions/inner.txt", "Tavo Files/Knowledge/Atoms.rtf",
              "doc.rtf", "with blank.pdf"})
            Fixtures::writeFile(at(file), "x");
    }
    QString at(const char* relative) const { return root.filePath(QString::fromUtf8(relative)); }
    // The base carries a trailing slash; one case passes it without the slash to show that leading
    // ".." steps count the same either way.
    QString rtfQuestions() const { return at("Tavo Files/rtfQuestions/"); }

    QTemporaryDir root;
};

TEST_F(LinkFiles, ResolvesLinksAgainstTheBaseFolder)
{
    const QString absolute = at("with blank.pdf");
    const struct {
        QString link;
        QString base;
        Kind kind;
        QString target;
    } cases[] = {
        {"Lens.PNG", rtfQuestions(), Kind::File, at("Tavo Files/rtfQuestions/Lens.PNG")},
        {"sub\\CIRCUIT.RTF", rtfQuestions(), Kind::File,
         at("Tavo Files/rtfQuestions/sub/Circuit.rtf")},
        {"file:lens.png", rtfQuestions(), Kind::File, at("Tavo Files/rtfQuestions/Lens.PNG")},
        {"FILE:sub\\circuit.rtf", rtfQuestions(), Kind::File,
         at("Tavo Files/rtfQuestions/sub/Circuit.rtf")},
        // Each leading step leaves one folder of the base, whether or not it ends with "\".
        {"file:..\\Knowledge\\Atoms.rtf", rtfQuestions(), Kind::File,
         at("Tavo Files/Knowledge/Atoms.rtf")},
        {"file:..\\..\\doc.rtf", at("Tavo Files/rtfQuestions"), Kind::File, at("doc.rtf")},
        {"..\\..\\doc.rtf", rtfQuestions(), Kind::File, at("doc.rtf")},
        // The link a display writes for a file of rtfQuestions, clicked with rtfQuestions as base.
        {"file:rtfQuestions\\Lens.PNG", rtfQuestions(), Kind::File,
         at("Tavo Files/rtfQuestions/Lens.PNG")},
        // A folder of that name inside the base is taken first.
        {"file:rtfQuestions\\inner.txt", rtfQuestions(), Kind::File,
         at("Tavo Files/rtfQuestions/rtfQuestions/inner.txt")},
        // An absolute path, as the zoom buttons give it, needs no base.
        {absolute, QString(), Kind::File, absolute},
        {"file:///" + QString::fromUtf8(QUrl::toPercentEncoding(absolute.mid(1), "/")), QString(),
         Kind::File, absolute},
        {"http://example.org/a?b=1", rtfQuestions(), Kind::Address, "http://example.org/a?b=1"},
        {"mailto:anna@example.org", rtfQuestions(), Kind::Address, "mailto:anna@example.org"},
        {"www.example.org", rtfQuestions(), Kind::Address, "http://www.example.org"},
        // What was looked for, for the message.
        {"missing.rtf", rtfQuestions(), Kind::Missing, at("Tavo Files/rtfQuestions/missing.rtf")},
        {"file:..\\missing.rtf", rtfQuestions(), Kind::Missing, at("Tavo Files/missing.rtf")},
        {"file:rtfQuestions\\missing.png", rtfQuestions(), Kind::Missing,
         at("Tavo Files/rtfQuestions/rtfQuestions/missing.png")},
        {"sub", rtfQuestions(), Kind::Missing, at("Tavo Files/rtfQuestions/sub")},
        {"Lens.PNG", QString(), Kind::Missing, "Lens.PNG"},
    };
    for (const auto& c : cases) {
        const LinkTarget target = ResolveLink(c.link, c.base);
        EXPECT_EQ(target.kind, c.kind) << c.link.toStdString();
        EXPECT_EQ(target.target, c.target) << c.link.toStdString();
    }
}

// Records each target with its isFile flag and always reports success, so a test can compare the
// calls in order.
class RecordingOpener final : public LinkOpener {
public:
    bool open(const QString& target, bool isFile) override
    {
        opened.emplace_back(target, isFile);
        return true;
    }
    std::vector<std::pair<QString, bool>> opened;
};

TEST_F(LinkFiles, HandsFilesAndAddressesToTheirPrograms)
{
    RecordingOpener opener;
    ScriptedPrompter prompter;
    // The "not found" text is passed as a function returning it, so each test controls the exact
    // wording.
    const OpenLink openLink(opener, prompter, [] { return QStringLiteral("Not found:\r\n"); });

    // The lowercase "lens.png" resolves to the file Lens.PNG, which is opened with isFile true;
    // the address is passed as written with isFile false, and neither call prompts.
    EXPECT_TRUE(openLink(QStringLiteral("file:rtfQuestions\\lens.png"), rtfQuestions()));
    EXPECT_TRUE(openLink(QStringLiteral("https://example.org"), rtfQuestions()));

    const std::vector<std::pair<QString, bool>> expected{
        {at("Tavo Files/rtfQuestions/Lens.PNG"), true}, {"https://example.org", false}};
    EXPECT_EQ(opener.opened, expected);
    EXPECT_TRUE(prompter.prompts().isEmpty());
}

TEST_F(LinkFiles, ReportsAMissingFileWithThePathLookedFor)
{
    // The built-in text ends with its line break; a language file's line cannot.
    for (const QString& notFound :
         {QStringLiteral("Not found:\r\n"), QStringLiteral("Not found:")}) {
        RecordingOpener opener;
        ScriptedPrompter prompter;
        // Both texts must give the same message, so OpenLink adds the CRLF before the path only
        // when the text lacks it.
        const OpenLink openLink(opener, prompter, [&] { return notFound; });

        EXPECT_FALSE(openLink(QStringLiteral("file:..\\Gone.rtf"), rtfQuestions()));

        EXPECT_TRUE(opener.opened.empty());
        // A missing file gives exactly two prompts: an error beep, then the error message naming
        // the resolved path.
        ASSERT_EQ(prompter.prompts().size(), 2);
        EXPECT_EQ(prompter.prompts()[0].type, ScriptedPrompter::Type::ErrorBeep);
        EXPECT_EQ(prompter.prompts()[1].kind, Prompter::Kind::Error);
        EXPECT_EQ(prompter.prompts()[1].text, "Not found:\r\n" + at("Tavo Files/Gone.rtf"));
    }
}

} // namespace
