#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// Plain text files of the rich text editor: Windows-1252 unless they carry the UTF-8 byte order
// mark or are valid UTF-8, lines ending in CR LF, LF or CR. They are written back in the
// encoding they were read in, with CR LF.
enum class TextEncoding { Windows1252, Utf8, Utf8WithByteOrderMark };

namespace PlainText {

// The text of a plain text file (lines joined with "\n") and its encoding; nothing for bytes
// that are no text file: bytes with NUL in them.
std::optional<QString> decode(QByteArrayView bytes, TextEncoding& encoding);

// The file bytes for `text` (lines separated by "\n", U+2028 or U+2029). Characters that the
// encoding cannot hold are not written: they are listed, each once, in `unencodable`, and
// the result is empty.
QByteArray encode(QStringView text, TextEncoding encoding, QString& unencodable);

QString encodingName(TextEncoding encoding);

} // namespace PlainText
