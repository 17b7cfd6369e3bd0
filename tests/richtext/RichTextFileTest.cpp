// The rich text editor's files: the extension rules, the fallback to the other format,
// "Failed to Load Stream", and plain text encodings kept from load to save.

#include "richtext/RichTextFile.h"

#include "Fixtures.h"
#include "richtext/HiddenText.h"
#include "richtext/RtfReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// gtest makes a new fixture for each test, so write and read work in a fresh temporary folder that
// QTemporaryDir removes when the fixture is destroyed.
class RichTextFileTest : public testing::Test {
protected:
    // Writes the bytes under name in the temporary folder and returns the full path, so one path
    // can go to both load and save.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_folder.filePath(name);
        Fixtures::writeFile(path, bytes);
        return path;
    }

    // Gives the file's bytes exactly as they are on disk, to check what save wrote. A file that
    // cannot be opened records a failure and gives no bytes.
    QByteArray read(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QTemporaryDir m_folder;
};

// One bold run and one plain run, which an RTF read shows as "bold text".
const QByteArray Rtf = "{\\rtf1\\ansi {\\b bold} text}";

} // namespace

TEST_F(RichTextFileTest, ExtensionChoosesTheFormatAndTheOtherFormatIsTheFallback)
{
    // Together the cases give the rule: a .txt name, in any case of letters, tries plain text
    // first, and any other name (.rtf, .doc or none) tries RTF first. When the first reader
    // refuses, the other one is used. "d.rtf" is not RTF, so it loads as plain. "f.TXT" holds a
    // NUL byte, which the plain reader refuses, so RTF reads it. "e.txt" keeps the RTF source as
    // its text. An empty file loads as plain under either name.
    const struct {
        const char* name;
        QByteArray bytes;
        RichTextFormat::Kind kind;
        QString text;
    } cases[] = {
        {"a.rtf", Rtf, RichTextFormat::Rich, "bold text"},
        {"b.RTF", Rtf, RichTextFormat::Rich, "bold text"},
        {"c.doc", Rtf, RichTextFormat::Rich, "bold text"},
        {"d.rtf", "just words", RichTextFormat::Plain, "just words"},
        {"e.txt", Rtf, RichTextFormat::Plain, QString::fromLatin1(Rtf)},
        {"f.TXT", Rtf + QByteArray(1, '\0'), RichTextFormat::Rich, "bold text"},
        {"g.txt", "", RichTextFormat::Plain, ""},
        {"h.rtf", "", RichTextFormat::Plain, ""},
        {"noextension", Rtf, RichTextFormat::Rich, "bold text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument document;
        const RichTextFile::LoadResult loaded =
            RichTextFile::load(write(c.name, c.bytes), document);
        // Stops this case on a failed load and prints the error, since kind and text mean nothing
        // then.
        ASSERT_TRUE(loaded.result.ok()) << loaded.result.error().toStdString();
        EXPECT_EQ(loaded.format.kind, c.kind);
        EXPECT_EQ(document.toPlainText(), c.text);
    }
}

TEST_F(RichTextFileTest, FailedToLoadStreamWhenNeitherFormatReadsAndTheDocumentStays)
{
    // Binary bytes with NULs in them. Case "f.TXT" shows the plain reader refuses NULs, and these
    // bytes are not RTF either.
    QByteArray binary("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    const QString folderNamedRtf = m_folder.filePath("folder.rtf");
    ASSERT_TRUE(QDir().mkpath(folderNamedRtf));
    // Four ways to fail: bytes neither reader takes under each extension, a file that does not
    // exist, and a folder with an RTF-like name. All four give the same message.
    for (const QString& path : {write("bin.rtf", binary), write("bin.txt", binary),
                                m_folder.filePath("missing.rtf"), folderNamedRtf}) {
        SCOPED_TRACE(path.toStdString());
        QTextDocument document;
        document.setPlainText("before");
        const RichTextFile::LoadResult loaded = RichTextFile::load(path, document);
        EXPECT_FALSE(loaded.result.ok());
        EXPECT_EQ(loaded.result.error(), "Failed to Load Stream");
        // A failed load leaves the caller's document untouched, so "before" must survive.
        EXPECT_EQ(document.toPlainText(), "before");
    }
}

TEST_F(RichTextFileTest, PlainTextEncodingIsDetectedAndKeptOnSave)
{
    // A BOM gives UTF-8 with BOM, and valid UTF-8 with non-ASCII bytes gives UTF-8. Pure ASCII, or
    // bytes that are not valid UTF-8, give Windows-1252 with one character per byte. CRLF and a
    // lone CR each read as one newline, and every line break is saved as CRLF whatever the file
    // had.
    const struct {
        const char* name;
        QByteArray bytes;
        TextEncoding encoding;
        QString text;
        QByteArray saved; // after appending "!" to the text
    } cases[] = {
        {"ansi.txt", "caf\xe9\r\nline", TextEncoding::Windows1252,
         QString::fromUtf16(u"caf\u00E9\nline"), "caf\xe9\r\nline!"},
        {"utf8.txt", "caf\xc3\xa9\nline", TextEncoding::Utf8,
         QString::fromUtf16(u"caf\u00E9\nline"), "caf\xc3\xa9\r\nline!"},
        {"bom.txt",
         "\xef\xbb\xbf"
         "a\rb",
         TextEncoding::Utf8WithByteOrderMark, "a\nb",
         "\xef\xbb\xbf"
         "a\r\nb!"},
        {"ascii.txt", "a\nb", TextEncoding::Windows1252, "a\nb", "a\r\nb!"},
        {"bad-utf8.txt", "\xc3\x28", TextEncoding::Windows1252, QString::fromUtf16(u"\u00C3("),
         "\xc3(!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(c.name, c.bytes);
        QTextDocument document;
        const RichTextFile::LoadResult loaded = RichTextFile::load(path, document);
        ASSERT_TRUE(loaded.result.ok());
        EXPECT_EQ(loaded.format.kind, RichTextFormat::Plain);
        EXPECT_EQ(loaded.format.encoding, c.encoding);
        EXPECT_EQ(document.toPlainText(), c.text);
        // Appends "!" at the very end, so the saved bytes differ from the loaded ones and prove
        // save really wrote the file.
        QTextCursor end(&document);
        end.movePosition(QTextCursor::End);
        end.insertText("!");
        // Saves with the format load returned, which carries the detected encoding back to the
        // writer.
        ASSERT_TRUE(RichTextFile::save(path, document, loaded.format).ok());
        EXPECT_EQ(read(path), c.saved);
    }
}

TEST_F(RichTextFileTest, CharactersTheEncodingCannotHoldAreReportedNotWritten)
{
    const QString path = write("ansi.txt", "old");
    QTextDocument document;
    // Two characters Windows-1252 cannot hold; the first appears twice.
    document.setPlainText(QString::fromUtf16(u"\u03B1 and \u4E2D and \u03B1"));
    const FileResult saved =
        RichTextFile::save(path, document, {RichTextFormat::Plain, TextEncoding::Windows1252});
    ASSERT_FALSE(saved.ok());
    // The message names the characters that cannot be written; here α and 中 stand side by side in
    // it.
    EXPECT_TRUE(saved.error().contains(QString::fromUtf16(u"\u03B1\u4E2D")))
        << saved.error().toStdString();
    // A refused save writes nothing, so the file still holds its old bytes.
    EXPECT_EQ(read(path), "old");
    // The same document saves under UTF-8, which holds every character.
    EXPECT_TRUE(
        RichTextFile::save(path, document, {RichTextFormat::Plain, TextEncoding::Utf8}).ok());
    EXPECT_EQ(read(path), QString::fromUtf16(u"\u03B1 and \u4E2D and \u03B1").toUtf8());
}

TEST_F(RichTextFileTest, RichTextSavesAsRtfAndPlainTextLeavesHiddenTextOut)
{
    QTextDocument document;
    // The space after \v ends the control word, so the hidden run is " hidden" and the visible
    // text is "shown too".
    ASSERT_TRUE(RtfReader::read("{\\rtf1 shown{\\v  hidden} too}", document).ok());
    const QString rtfPath = m_folder.filePath("saved.rtf");
    // formatForName picks the format from the extension: RTF here, plain text for the .txt path
    // below.
    ASSERT_TRUE(RichTextFile::save(rtfPath, document, RichTextFile::formatForName(rtfPath)).ok());
    QTextDocument again;
    ASSERT_TRUE(RichTextFile::load(rtfPath, again).result.ok());
    EXPECT_EQ(HiddenText::visibleText(again), "shown too");
    const QString textPath = m_folder.filePath("saved.txt");
    ASSERT_TRUE(RichTextFile::save(textPath, again, RichTextFile::formatForName(textPath)).ok());
    // The plain text file holds only the visible text; the hidden run is left out.
    EXPECT_EQ(read(textPath), "shown too");
}
