// The HTML written straight from the reader is byte for byte the HTML of the document that the
// reader makes, and where it cannot be, none is written.

#include "Fixtures.h"
#include "richtext/RtfReader.h"

#include <QDir>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// The HTML QTextDocument::toHtml gives for the reader's document, as UTF-8 bytes, to compare with
// RtfReader::toHtml.
QByteArray documentHtml(const QByteArray& rtf)
{
    QTextDocument document;
    EXPECT_TRUE(RtfReader::read(rtf, document).ok());
    return document.toHtml().toUtf8();
}

// The header declares the fonts f0, f1 and f2 (with \fcharset177) and the colours that the bodies
// use. The colour table starts with an empty entry, so indexes 1 and 2 are the two colours listed.
QByteArray rtfWith(const QByteArray& body)
{
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}"
           "{\\f2\\fnil\\fcharset177 Arial Hebrew;}}"
           "{\\colortbl;\\red192\\green0\\blue0;\\red255\\green255\\blue0;}\n" +
           body + "}";
}

// Documents the writer writes itself: each gives the document's HTML.
TEST(RtfHtml, WritesTheDocumentsHtml)
{
    // The bodies cover empty input, runs of \par, character and paragraph formats, the escaping of
    // <&>"' and other special characters, page breaks, f2 text with surrogates and one lone
    // surrogate, links, hidden text, and tables, including merged, nested and unclosed ones.
    const char* const Bodies[] = {
        "",
        "\\par",
        "\\par\\par",
        "plain",
        "one\\par two\\par",
        "one\\par\\par\\par two",
        "{\\b bold}{\\i italic}{\\ul under}{\\ulwave wave}{\\strike struck}\\par",
        "{\\b bold}\\par\\par{\\ul under}\\par\\par{\\cf1 red}\\par\\par",
        "{\\super up}{\\sub down}{\\caps caps}{\\scaps small}{\\highlight2 mark}\\par",
        "{\\f1 Arial}{\\fs17 small}{\\fs24 same}\\par",
        "\\pard\\qc centre\\par\\pard\\qr right\\par\\pard\\qj justified\\par",
        "\\pard\\li720\\ri360\\fi-360\\sb240\\sa120\\sl360\\slmult1 spaced\\par",
        "\\pard\\sl-300 exact\\par\\pard\\sl400 least\\par\\pard\\cbpat2 "
        "shaded\\par\\pard\\cbpat2\\par",
        "<&>\"' {\\b <b>}\\line next\\tab tab\\~nbsp\\par",
        "\\page after\\par\\pard\\pagebb before\\par one\\par\\page\\par two",
        "{\\f2 \\u1513?\\u1500?} first\\par latin {\\f2 \\u1513?}\\par \\u55357?\\u56832? "
        "\\u55357? lone\\par",
        "{\\field{\\*\\fldinst HYPERLINK \"http://a.example/?x=1&y=2\"}{\\fldrslt {\\ul "
        "link}}}\\par",
        "a{\\v hidden}b{\\v\\b more}\\par{\\v only}\\par",
        "\\trowd\\cellx2000\\cellx4000\\pard\\intbl A\\cell B\\cell\\row\\pard after\\par",
        "before\\par\\trowd\\cellx2000\\pard\\intbl A\\cell\\row\\pard\\par\\par after",
        "before\\trowd\\cellx2000\\pard\\intbl A\\cell\\row",
        "\\par\\par\\trowd\\cellx2000\\pard\\intbl\\cell\\row\\pard{\\b x}\\par\\par",
        "\\trowd\\cellx2000\\clvmgf\\cellx4000\\pard\\intbl A\\cell B\\cell\\row"
        "\\trowd\\cellx2000\\clvmrg\\cellx4000\\pard\\intbl C\\cell\\cell\\row\\pard end",
        "\\trowd\\cellx2000\\pard\\intbl A\\cell\\row\\pard between\\par"
        "\\trowd\\cellx3000\\cellx6000\\pard\\intbl\\itap1 B\\cell C\\par\\cell\\row",
    };
    for (const char* body : Bodies) {
        SCOPED_TRACE(body);
        const QByteArray rtf = rtfWith(body);
        // No value would mean the reader declined; each of these bodies must give HTML.
        const std::optional<QByteArray> html = RtfReader::toHtml(rtf);
        ASSERT_TRUE(html.has_value());
        // Byte for byte, so any difference in attribute order or whitespace fails.
        EXPECT_EQ(*html, documentHtml(rtf));
    }
}

// Documents with what only the document writes give none, so that the caller reads them.
TEST(RtfHtml, WritesNoneForListsPicturesAndNotes)
{
    // A list, a picture, a footnote, and a page break inside a table cell: each makes toHtml give
    // nothing.
    const char* const Bodies[] = {
        "\\pard{\\*\\pn\\pnlvlbody\\pndec\\pnstart1}\\fi-360\\li720 item\\par",
        "{\\pict\\pngblip\\picw10\\pich10 89504e47}\\par",
        "text{\\super\\chftn}{\\footnote\\pard{\\super\\chftn} note}\\par",
        "\\trowd\\cellx2000\\pard\\intbl A\\page\\cell\\row",
    };
    for (const char* body : Bodies) {
        SCOPED_TRACE(body);
        EXPECT_FALSE(RtfReader::toHtml(rtfWith(body)).has_value());
    }
    // Bytes that are not RTF at all give nothing either.
    EXPECT_FALSE(RtfReader::toHtml("GIF89a").has_value());
}

// Every fixture the writer writes gives the document's HTML; those of only paragraphs and
// tables are written by the writer.
TEST(RtfHtml, WritesTheFixturesAsTheDocumentDoes)
{
    // These fixtures must give HTML. Any other fixture may give none, but if it does give HTML, it
    // is compared too.
    const QStringList written = {
        QStringLiteral("absurd-parameters.rtf"),
        QStringLiteral("dos-code-page.rtf"),
        QStringLiteral("font-charsets.rtf"),
        QStringLiteral("formats.rtf"),
        QStringLiteral("mac-code-page.rtf"),
        QStringLiteral("merged-cells.rtf"),
        QStringLiteral("nested-table.rtf"),
        QStringLiteral("wide-table.rtf"),
        QStringLiteral("fuzz-regressions/hidden-in-field.rtf"),
        QStringLiteral("fuzz-regressions/long-parameter.rtf"),
        QStringLiteral("fuzz-regressions/merged-cells-then-more-columns.rtf"),
        QStringLiteral("fuzz-regressions/nested-tables-out-of-shape.rtf"),
        QStringLiteral("fuzz-regressions/truncated-table.rtf"),
        QStringLiteral("fuzz-regressions/unbalanced-braces.rtf"),
    };
    // The top level fixtures, then those in fuzz-regressions with the folder prefixed. The names
    // then match the list above and form the path under richtext/.
    QStringList names = QDir(Fixtures::path(QStringLiteral("richtext")))
                            .entryList({QStringLiteral("*.rtf")}, QDir::Files);
    for (const QString& name : QDir(Fixtures::path(QStringLiteral("richtext/fuzz-regressions")))
                                   .entryList({QStringLiteral("*.rtf")}, QDir::Files))
        names << QStringLiteral("fuzz-regressions/") + name;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray rtf = Fixtures::bytes(QStringLiteral("richtext/") + name);
        const std::optional<QByteArray> html = RtfReader::toHtml(rtf);
        // A listed fixture that gives no HTML fails here. The comparison below runs for every
        // fixture that gave HTML, listed or not.
        if (written.contains(name)) {
            EXPECT_TRUE(html.has_value());
        }
        if (html) {
            EXPECT_EQ(*html, documentHtml(rtf));
        }
    }
}

} // namespace
