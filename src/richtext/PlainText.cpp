/*
 * Converts between the bytes of a plain text file and the editor's text. decode picks the encoding
 * in a fixed order (a leading byte order mark, then valid UTF-8 that is not pure ASCII, then
 * Windows-1252), reports it through its out parameter and turns every line end into "\n". encode
 * goes the other way: it turns line ends into CR LF and refuses Windows-1252 output when the text
 * holds characters that code page lacks. encodingName gives the names used in messages.
 */
#include "richtext/PlainText.h"

#include "platform/Ansi.h"

#include <QList>
#include <QStringDecoder>

namespace {

constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

QString asLines(QString text)
{
    // CR LF is replaced before a lone CR; the other order would turn "a\r\nb" into "a\n\nb".
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace

namespace PlainText {

std::optional<QString> decode(QByteArrayView bytes, TextEncoding& encoding)
{
    // Bytes with NUL in them are not text, and the caller may try reading them as rich text.
    if (bytes.contains('\0'))
        return std::nullopt;
    if (bytes.startsWith(ByteOrderMark)) {
        encoding = TextEncoding::Utf8WithByteOrderMark;
        return asLines(QString::fromUtf8(bytes.sliced(3)));
    }
    // Pure ASCII skips the UTF-8 test and is reported as Windows-1252, which reads it the same
    // way, so such a file is saved back as Windows-1252.
    if (!isAscii(bytes)) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString text = utf8.decode(bytes);
        if (!utf8.hasError()) {
            encoding = TextEncoding::Utf8;
            return asLines(std::move(text));
        }
    }
    encoding = TextEncoding::Windows1252;
    return asLines(Ansi::toUnicode(bytes));
}

QByteArray encode(QStringView text, TextEncoding encoding, QString& unencodable)
{
    unencodable.clear();
    QString lines = text.toString();
    // "\n" goes first; done after the separators it would turn the CR LF they produce into CR CR
    // LF.
    lines.replace(u'\n', QLatin1String("\r\n"));
    lines.replace(QChar::LineSeparator, QLatin1String("\r\n"));
    lines.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    if (encoding != TextEncoding::Windows1252) {
        const QByteArray bytes = lines.toUtf8();
        return encoding == TextEncoding::Utf8WithByteOrderMark ? ByteOrderMark + bytes : bytes;
    }
    // Going by code points judges a character outside the BMP whole, not as two surrogate halves;
    // each one is listed once, in the order first met.
    for (const uint codePoint : lines.toUcs4()) {
        const auto c = char32_t(codePoint);
        if (!Ansi::canEncode(c)) {
            const QString character = QString::fromUcs4(&c, 1);
            if (!unencodable.contains(character))
                unencodable.append(character);
        }
    }
    // With any character that cannot be encoded the result is empty, and the caller must look at
    // `unencodable`.
    return unencodable.isEmpty() ? Ansi::fromUnicode(lines) : QByteArray();
}

QString encodingName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Windows1252:
        return QStringLiteral("Windows-1252");
    case TextEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case TextEncoding::Utf8WithByteOrderMark:
        return QStringLiteral("UTF-8 with byte order mark");
    }
    return {};
}

} // namespace PlainText
