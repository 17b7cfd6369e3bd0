/*
 * Loads and saves the editor's documents as RTF or as plain text. load reads the whole file, tries
 * the format that the name suggests and falls back to the other one; whichever read succeeds fills
 * in the RichTextFormat, so that save can write the file back the same way. save writes RTF for a
 * rich document and, for a plain one, the visible text encoded through PlainText, in both cases
 * with writeFileAtomically.
 */
#include "richtext/RichTextFile.h"

#include "platform/AtomicFile.h"
#include "richtext/HiddenText.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

#include <QFileInfo>
#include <QTextDocument>

namespace {

bool readAsPlainText(const QByteArray& bytes, QTextDocument& document, RichTextFormat& format)
{
    TextEncoding encoding = TextEncoding::Windows1252;
    const std::optional<QString> text = PlainText::decode(bytes, encoding);
    // On failure neither the document nor the format has been touched.
    if (!text)
        return false;
    document.setPlainText(*text);
    format = {RichTextFormat::Plain, encoding};
    return true;
}

bool readAsRichText(const QByteArray& bytes, QTextDocument& document, RichTextFormat& format)
{
    if (!RtfReader::read(bytes, document).ok())
        return false;
    // RTF files always report Windows-1252, which matters only for plain text.
    format = {RichTextFormat::Rich, TextEncoding::Windows1252};
    return true;
}

} // namespace

namespace RichTextFile {

bool isPlainTextName(const QString& path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0;
}

RichTextFormat formatForName(const QString& path)
{
    return {isPlainTextName(path) ? RichTextFormat::Plain : RichTextFormat::Rich,
            TextEncoding::Windows1252};
}

LoadResult load(const QString& path, QTextDocument& document)
{
    LoadResult loaded;
    QByteArray bytes;
    if (readWholeFile(path, bytes).ok()) {
        const bool plainFirst = isPlainTextName(path);
        // Both readers have the same signature, so the extension picks their order: "a.txt" tries
        // plain then rich, "a.rtf" tries rich then plain.
        const auto first = plainFirst ? readAsPlainText : readAsRichText;
        const auto second = plainFirst ? readAsRichText : readAsPlainText;
        // The second reader runs only when the first fails, and only the reader that succeeds
        // writes loaded.format.
        if (first(bytes, document, loaded.format) || second(bytes, document, loaded.format))
            return loaded;
    }
    // An unreadable file and a file neither reader accepts give the same message.
    loaded.result = FileResult::failure(QString::fromLatin1(FailedToLoadStream));
    return loaded;
}

FileResult save(const QString& path, const QTextDocument& document, const RichTextFormat& format)
{
    if (format.kind == RichTextFormat::Rich)
        return writeFileAtomically(path, RtfWriter::write(document));
    // Pictures and hidden text have no place in plain text.
    QString text = HiddenText::visibleText(document);
    // An object such as a picture shows as U+FFFC in the document's text; dropping it keeps that
    // character out of the file.
    text.remove(QChar::ObjectReplacementCharacter);
    QString unencodable;
    const QByteArray bytes = PlainText::encode(text, format.encoding, unencodable);
    // The message names the encoding and lists the characters, each once, and nothing is written,
    // so the file on disk stays as it was.
    if (!unencodable.isEmpty())
        return FileResult::failure(QStringLiteral("These characters cannot be saved as %1 text: %2")
                                       .arg(PlainText::encodingName(format.encoding), unencodable));
    return writeFileAtomically(path, bytes);
}

} // namespace RichTextFile
