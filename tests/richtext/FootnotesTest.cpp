// Footnotes and endnotes: the reader shows each mark in the text and each note's text after it,
// the writer writes each note back as a note, and editing next to a mark keeps the note once.

#include "richtext/Footnotes.h"

#include "DocumentDescription.h"
#include "Fixtures.h"
#include "richtext/HiddenText.h"
#include "richtext/NotesSection.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

#include <QBuffer>
#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextFrame>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// The reference marks of the document in order: their text, and whether each is an endnote.
QStringList marksOf(const QTextDocument& document)
{
    // Walks every fragment; each reference mark adds its kind and text, e.g. "footnote 1" or
    // "endnote i".
    QStringList marks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (Footnotes::isReference(format))
                marks << (Footnotes::noteOf(format).endnote ? "endnote " : "footnote ") +
                             it.fragment().text();
        }
    }
    return marks;
}

// Only the root frame's direct children are checked for the notes section.
const QTextFrame* notesSection(const QTextDocument& document)
{
    for (const QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (NotesSection::isSection(frame))
            return frame;
    }
    return nullptr;
}

// The paragraphs of the notes section, as the reader sees them.
QStringList sectionLines(const QTextDocument& document)
{
    QStringList lines;
    const QTextFrame* section = notesSection(document);
    if (!section)
        return lines;
    // Lists blocks from the section's first position while they start before its last; with no
    // section the list is empty.
    for (QTextBlock block = document.findBlock(section->firstPosition());
         block.isValid() && block.position() < section->lastPosition(); block = block.next())
        lines << block.text();
    return lines;
}

// Returns the format of the first fragment, from the block holding `from` onward, whose text
// contains `text`; with none it adds a nonfatal failure and returns a default format.
QTextCharFormat formatIn(const QTextDocument& document, const QString& text, int from)
{
    for (QTextBlock block = document.findBlock(from); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().text().contains(text))
                return it.fragment().charFormat();
        }
    }
    ADD_FAILURE() << "no run with " << text.toStdString();
    return {};
}

// The reread document must describe the same and carry the same marks, and writing it again must
// give the same bytes, so a second save changes nothing.
void expectStableRoundTrip(const QByteArray& rtf)
{
    const auto first = readRtf(rtf);
    const QByteArray written = RtfWriter::write(*first);
    const auto second = readRtf(written);
    EXPECT_EQ(describe(*second), describe(*first)) << written.toStdString();
    EXPECT_EQ(marksOf(*second), marksOf(*first));
    EXPECT_EQ(RtfWriter::write(*second), written);
}

const char* const NoteFixtures[] = {"footnotes.rtf", "libreoffice-notes.rtf"};

// A small document with a font, so that its runs name their font before and after a save.
QByteArray notesDocument(const QByteArray& body)
{
    // The font table makes runs name "Arial", so font loss on a save shows in describe.
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}" + body + '}';
}

} // namespace

TEST(RtfFootnotes, MarksStayInTheTextAndNotesFollowIt)
{
    const struct {
        const char* fixture;
        QStringList marks;
        QString text;
        QStringList notes; // the section's lines that hold text
        QString bold;      // a bold word of a note
    } cases[] = {
        {"footnotes.rtf",
         {"footnote 1", "footnote 2", "endnote i"},
         "Plants need light1 and water2.\nThey give off oxygeni.",
         {"1 Mostly sunlight, but lamps work too.", "2 Taken up by the roots.",
          "i An endnote about the air."},
         "sunlight"},
        {"libreoffice-notes.rtf",
         {"footnote 1", "footnote 2", "endnote i"},
         "Water evaporates from the sea1 and falls as rain.",
         {"1\tMostly from the oceans near the equator.", "2\tSee the rivers page.",
          "i\tAn endnote about condensation."},
         "oceans"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        const auto document = readRtf(Fixtures::bytes(QStringLiteral("richtext/") + c.fixture));
        EXPECT_EQ(marksOf(*document), c.marks);
        const QString text = HiddenText::visibleText(*document);
        EXPECT_TRUE(text.contains(c.text)) << text.toStdString();
        QStringList lines = sectionLines(*document);
        // Empty paragraphs between notes are ignored; only lines with text are compared.
        lines.removeAll(QString());
        EXPECT_EQ(lines, c.notes);
        const QTextFrame* section = notesSection(*document);
        ASSERT_TRUE(section);
        // Bold inside a note must survive, found by searching from the section's start.
        EXPECT_EQ(formatIn(*document, c.bold, section->firstPosition()).fontWeight(), QFont::Bold);
        // The mark is raised like a mark, and the note's text is not written into the text.
        EXPECT_EQ(formatIn(*document, "1", 0).verticalAlignment(),
                  QTextCharFormat::AlignSuperScript);
        // mid(2) drops the mark and its separator ("1 " or "1\t"), and the note's text must appear
        // once in the visible text: in the section, not in the body too.
        EXPECT_EQ(text.count(c.notes.first().mid(2)), 1);
    }
}

TEST(RtfFootnotes, WrittenNotesReadBackAsNotes)
{
    for (const char* fixture : NoteFixtures) {
        SCOPED_TRACE(fixture);
        const QByteArray rtf = Fixtures::bytes(QStringLiteral("richtext/") + fixture);
        expectStableRoundTrip(rtf);
        const QByteArray written = RtfWriter::write(*readRtf(rtf));
        // Three notes, one of them an endnote; each note writes two "\chftn}", one for its mark in
        // the text and one inside the note, giving 6.
        EXPECT_EQ(written.count("{\\footnote"), 3) << written.toStdString();
        EXPECT_EQ(written.count("{\\footnote\\ftnalt"), 1);
        EXPECT_EQ(written.count("\\chftn}"), 6) << "each note's mark and its own number";
        EXPECT_TRUE(written.contains("\\fet2"));
        // Each note's text is written once: in its note, not in the text or a section of notes.
        EXPECT_EQ(written.count("near the equator") + written.count("lamps work too"), 1);
    }
}

// Numbering settings change the marks: starting at 26 in lowercase letters gives "z" then "aa",
// starting at 4 in uppercase roman gives "IV", and a start of 0 still gives "A" then "B".
TEST(RtfFootnotes, NumberingFollowsTheDocument)
{
    const struct {
        const char* settings;
        QStringList marks;
    } cases[] = {
        {"", {"footnote 1", "footnote 2", "endnote i"}},
        {"\\ftnnalc\\ftnstart26\\aftnnruc\\aftnstart4",
         {"footnote z", "footnote aa", "endnote IV"}},
        {"\\ftnnchi\\aftnnar", {"footnote *", "footnote \u2020", "endnote 1"}},
        {"\\ftnnauc\\ftnstart0", {"footnote A", "footnote B", "endnote i"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        const QByteArray rtf =
            notesDocument(QByteArray(c.settings) +
                          " a{\\super\\chftn}{\\footnote x}b{\\super\\chftn}{\\footnote y}"
                          "c{\\super\\chftn}{\\footnote\\ftnalt z}");
        EXPECT_EQ(marksOf(*readRtf(rtf)), c.marks);
        expectStableRoundTrip(rtf);
    }
}

TEST(RtfFootnotes, NotesOfEveryShapeSurviveASave)
{
    // A real 4x3 PNG, hex-encoded below, so the picture in a note has valid data to show and write
    // back.
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const struct {
        const char* name;
        QByteArray body;
        QString visible; // the document's visible text before its notes section
    } cases[] = {
        {"a mark of the author's own", "See*{\\footnote {\\super *} Star note.} here.",
         "See* here."},
        {"hidden text, a picture and a link in a note",
         "Text{\\super\\chftn}{\\footnote\\pard\\plain{\\super\\chftn} Note{\\v secret} "
         "{\\pict\\pngblip " +
             png.toHex() +
             "} {\\field{\\*\\fldinst HYPERLINK \"http://example.com/\"}{\\fldrslt page}}"
             "\\par second {\\b paragraph}} end.",
         "Text1 end."},
        {"a note in a table cell",
         "\\trowd\\cellx2000\\cellx4000\\pard\\intbl A{\\super\\chftn}{\\footnote In a cell.}"
         "\\cell B\\cell\\row\\pard after",
         "\nA1\nB\nafter"},
        {"a note inside a link",
         "{\\field{\\*\\fldinst HYPERLINK \"x.rtf\"}{\\fldrslt go"
         "{\\super\\chftn}{\\footnote plain note}}} on",
         "go1 on"},
    };
    // Each shape must keep one mark, hide the hidden text, show the expected text ahead of the
    // notes, and round-trip stably.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray rtf = notesDocument(c.body);
        const auto document = readRtf(rtf);
        const QString text = HiddenText::visibleText(*document);
        EXPECT_TRUE(text.startsWith(c.visible)) << text.toStdString();
        EXPECT_FALSE(text.contains("secret"));
        EXPECT_EQ(marksOf(*document).size(), 1);
        expectStableRoundTrip(rtf);
    }

    // The second case is read again so that its note's link, bold word and picture can be checked
    // inside the notes section.
    const auto rich = readRtf(notesDocument(cases[1].body));
    const QTextFrame* section = notesSection(*rich);
    ASSERT_TRUE(section);
    EXPECT_EQ(formatIn(*rich, "page", section->firstPosition()).anchorHref(),
              "http://example.com/");
    EXPECT_TRUE(formatIn(*rich, "paragraph", section->firstPosition()).fontWeight() == QFont::Bold);
    bool pictureShown = false;
    for (QTextBlock block = rich->findBlock(section->firstPosition()); block.isValid();
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                pictureShown = !rich->resource(QTextDocument::ImageResource,
                                               QUrl(format.toImageFormat().name()))
                                    .isNull();
        }
    }
    EXPECT_TRUE(pictureShown);
    const QByteArray written = RtfWriter::write(*rich);
    EXPECT_TRUE(written.contains("\\pngblip")) << written.toStdString();
    EXPECT_TRUE(written.contains("{\\v")) << "the hidden words stay in the note";
    EXPECT_TRUE(written.contains("secret"));
}

TEST(RtfFootnotes, EditingNextToAMarkKeepsEachNoteOnce)
{
    // The editor is shown so the simulated keys reach it.
    QTextEdit editor;
    editor.show();
    RtfReader::read(Fixtures::bytes("richtext/footnotes.rtf"), *editor.document());
    QTextDocument& document = *editor.document();
    // 6 is the length of "light1", so the cursor sits right after the first mark.
    const int afterFirstMark = int(document.toPlainText().indexOf("light1")) + 6;

    QTextCursor cursor(&document);
    cursor.setPosition(afterFirstMark);
    editor.setTextCursor(cursor);
    QTest::keyClicks(&editor, "XY");
    const QByteArray typed = RtfWriter::write(document);
    // Typing next to a mark must not duplicate its note.
    EXPECT_EQ(typed.count("{\\footnote"), 3) << typed.toStdString();
    const auto typedBack = readRtf(typed);
    EXPECT_TRUE(HiddenText::visibleText(*typedBack).startsWith("Plants need light1XY and water2."));
    EXPECT_EQ(marksOf(*typedBack), marksOf(document));

    // Deleting the mark deletes its note, and only that note.
    QTest::keyClick(&editor, Qt::Key_Backspace);
    QTest::keyClick(&editor, Qt::Key_Backspace);
    QTest::keyClick(&editor, Qt::Key_Backspace);
    const QByteArray deleted = RtfWriter::write(document);
    EXPECT_EQ(deleted.count("{\\footnote"), 2) << deleted.toStdString();
    EXPECT_FALSE(deleted.contains("lamps work too"));
    EXPECT_TRUE(deleted.contains("Taken up by the roots"));

    // A mark copied elsewhere takes its note along; the section shows the notes as they are now.
    cursor.setPosition(int(document.toPlainText().indexOf("water2")) + 5);
    cursor.setPosition(cursor.position() + 1, QTextCursor::KeepAnchor);
    const QTextDocumentFragment mark = cursor.selection();
    cursor.setPosition(int(document.toPlainText().indexOf("oxygen")));
    cursor.insertFragment(mark);
    // The section is rebuilt by this call, so it shows the copied mark's note a second time.
    NotesSection::update(document);
    EXPECT_EQ(marksOf(document), (QStringList{"footnote 2", "footnote 2", "endnote i"}));
    QStringList lines = sectionLines(document);
    lines.removeAll(QString());
    EXPECT_EQ(lines.count("2 Taken up by the roots."), 2);
    EXPECT_EQ(RtfWriter::write(document).count("Taken up by the roots"), 2);
}

// Each broken input states its visible text and how many notes it keeps; e.g. a nested "\footnote"
// inside a note still counts as one note, and one inside the font table counts as none.
TEST(RtfFootnotes, BrokenNotesReadAsFarAsTheyGo)
{
    const struct {
        QByteArray rtf;
        QString text; // the visible text before any notes section
        int notes;
    } cases[] = {
        {"{\\rtf1 a{\\super\\chftn}{\\footnote b", "a1", 1},
        {"{\\rtf1 a\\footnote b}", "a", 1},
        {"{\\rtf1 a{\\footnote b{\\footnote c}d}e}", "ae", 1},
        {"{\\rtf1 a{\\super\\chftn}b}", "a1b", 0},
        {"{\\rtf1 a{\\super\\chftn}\\par{\\footnote b}}", "a1\n", 1},
        {"{\\rtf1 {\\fonttbl{\\footnote x}}a}", "a", 0},
        {"{\\rtf1 a{\\*\\footnote\\ftnalt{\\pict\\pngblip zz}}}", "a", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rtf.toStdString());
        const auto document = readRtf(c.rtf);
        const QString text = HiddenText::visibleText(*document);
        EXPECT_TRUE(text.startsWith(c.text)) << text.toStdString();
        EXPECT_EQ(marksOf(*document).size(), c.notes);
        // The round trip starts from the written output, so the rewritten form must be stable even
        // where the input was broken.
        expectStableRoundTrip(RtfWriter::write(*document));
    }
}
