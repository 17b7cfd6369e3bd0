/*
 * Checks that HelpBook turns a help file name into a folder help/<stem>/ of HTML pages. A context
 * number is looked up as a context-<n>.html page, with the contents page, index.html, used when
 * that page is missing and the English folder used when the language's folder is missing. A topic
 * summary is built from a page's heading and first paragraph. The last test checks that
 * ContextHelp looks up a widget's context through its parents.
 */
#include "platform/HelpBook.h"

#include "Fixtures.h"
#include "platform/forms/ContextHelp.h"

#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class HelpBookTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Each page holds its own relative path as its text. English gets context 3 and German
        // context 10, so each language lacks the other's topic.
        for (const char* page : {"help/TavoEn/index.html", "help/TavoEn/context-3.html",
                                 "help/TavoDe/index.html", "help/TavoDe/context-10.html"})
            Fixtures::writeFile(at(page), page);
    }
    QString at(const char* relative) const { return root.filePath(QLatin1String(relative)); }
    QString programDir() const { return root.path() + QLatin1Char('/'); }

    QTemporaryDir root;
};

TEST_F(HelpBookTest, TheHelpFileNameNamesItsFolder)
{
    const HelpBook german(programDir(), QStringLiteral("TavoDe.hlp"));
    EXPECT_EQ(german.contentsPath(), at("help/TavoDe/index.html"));
    EXPECT_EQ(german.topicPath(10), at("help/TavoDe/context-10.html"));
    // The German folder has no context-3 page, so the contents page is used.
    EXPECT_EQ(german.topicPath(3), at("help/TavoDe/index.html")) << "no topic: the contents";
    EXPECT_EQ(german.topicPath(0), at("help/TavoDe/index.html"));
    EXPECT_EQ(german.topicHtml(10), QStringLiteral("help/TavoDe/context-10.html"));
}

TEST_F(HelpBookTest, ALanguageWithoutHelpShowsTheEnglishHelp)
{
    // A language with no folder, an empty name, and a name with a relative path all end in the
    // English folder. "tavode.HLP" shows that the letter case of the name does not matter.
    for (const char* helpFile : {"TavoFr.hlp", "", "..\\..\\TavoEn.hlp"}) {
        const HelpBook book(programDir(), QLatin1String(helpFile));
        EXPECT_EQ(book.topicPath(3), at("help/TavoEn/context-3.html")) << helpFile;
    }
    EXPECT_EQ(HelpBook(programDir(), QStringLiteral("tavode.HLP")).contentsPath(),
              at("help/TavoDe/index.html"));
}

TEST_F(HelpBookTest, ShippedHelpHasAPageForEveryContext)
{
    for (const char* language : {"TavoEn.hlp", "TavoDe.hlp"}) {
        // Reads the help that is shipped in the data folder, not the pages SetUp wrote.
        const HelpBook book(Fixtures::dataPath(QString()), QLatin1String(language));
        for (const int context : {1, 2, 3, 5, 8, 9, 10}) {
            EXPECT_NE(book.topicPath(context), book.contentsPath()) << language << context;
            EXPECT_FALSE(book.topicHtml(context).isEmpty());
            const QString summary = book.topicSummary(context);
            // Each summary is bounded to between 41 and 1199 characters.
            EXPECT_GT(summary.size(), 40) << language << context;
            EXPECT_LT(summary.size(), 1200) << language << context;
        }
    }
}

TEST_F(HelpBookTest, TheSummaryIsTheHeadingAndTheFirstParagraph)
{
    Fixtures::writeFile(at("help/TavoEn/context-8.html"),
                        "<html><body><H1 class=\"x\">Results\ntable</h1><p>Ranks the lessons.</p>"
                        "<p>More.</p></body></html>");
    // The heading's text, with its newline kept, becomes a bold paragraph even though the tag is
    // upper case and has attributes. Only the first paragraph follows, and the second is dropped.
    EXPECT_EQ(HelpBook(programDir(), QStringLiteral("TavoEn.hlp")).topicSummary(8),
              QStringLiteral("<p><b>Results\ntable</b></p><p>Ranks the lessons.</p>"));
}

TEST(ContextHelp, AControlWithoutContextTakesItsWindows)
{
    QWidget window;
    auto* panel = new QWidget(&window);
    auto* control = new QWidget(panel);
    // Nothing is set along the chain of parents, so the result is 0.
    EXPECT_EQ(ContextHelp::contextOf(control), 0);
    window.setProperty(ContextHelp::PropertyName, 10);
    // The control takes the window's value past the panel in between, until it gets its own
    // property, which wins.
    EXPECT_EQ(ContextHelp::contextOf(control), 10);
    control->setProperty(ContextHelp::PropertyName, 3);
    EXPECT_EQ(ContextHelp::contextOf(control), 3);
}

} // namespace
