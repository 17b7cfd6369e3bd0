#include "richtext/LinkDetection.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

TEST(LinkDetection, FindsLinksWhereTheyStartAWord)
{
    const struct {
        const char* text;
        // Expected list: each link's text, followed by its target only when the two differ.
        QStringList links; // text of each link, then its target when it differs
    } cases[] = {
        {"see http://example.com/a?b=c.", {"http://example.com/a?b=c"}},
        {"(www.example.org)", {"www.example.org", "http://www.example.org"}},
        {"write to mailto:teacher@school.org, please", {"mailto:teacher@school.org"}},
        {"file:rtfQuestions\\leaf.png", {"file:rtfQuestions\\leaf.png"}},
        {"https://en.wikipedia.org/wiki/Pi_(letter))",
         {"https://en.wikipedia.org/wiki/Pi_(letter)"}},
        {"HTTP://X.ORG and ftp://files.org/a", {"HTTP://X.ORG", "ftp://files.org/a"}},
        {"nohttp://x", {}},
        {"just http:// alone", {}},
        {"\"https://quoted.org\"", {"https://quoted.org"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        QStringList found;
        for (const LinkDetection::Link& link : LinkDetection::find(text)) {
            found << text.mid(link.start, link.length);
            if (link.target != found.last())
                found << link.target;
        }
        EXPECT_EQ(found, c.links);
    }
}

TEST(LinkDetection, MarksLinksInADocumentAndKeepsExistingOnes)
{
    QTextDocument document;
    LinkDetection::setPlainTextWithLinks(document, "Go to www.a.org\nor http://b.org/x now");
    QTextCursor cursor(&document);
    cursor.setPosition(8);
    EXPECT_TRUE(cursor.charFormat().isAnchor());
    EXPECT_EQ(cursor.charFormat().anchorHref(), "http://www.a.org");
    EXPECT_TRUE(cursor.charFormat().fontUnderline());
    cursor.setPosition(3);
    EXPECT_FALSE(cursor.charFormat().isAnchor());
    cursor.setPosition(document.lastBlock().position() + 6);
    EXPECT_EQ(cursor.charFormat().anchorHref(), "http://b.org/x");
    cursor.setPosition(document.lastBlock().position() + 20);
    EXPECT_FALSE(cursor.charFormat().isAnchor());

    // A link that is a link already (from a field) keeps its own target.
    QTextDocument linked;
    QTextCursor writer(&linked);
    QTextCharFormat anchor;
    anchor.setAnchor(true);
    anchor.setAnchorHref("http://real.org");
    writer.insertText("http://shown.org", anchor);
    // The existing anchor counts as a link already, so no new link is made and the target stays.
    EXPECT_EQ(LinkDetection::markLinks(linked), 0);
    EXPECT_EQ(linked.begin().begin().fragment().charFormat().anchorHref(), "http://real.org");
}
