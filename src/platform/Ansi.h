#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The Windows-1252 code page in which questionnaires, settings and language files are stored.
// Every byte value decodes to one character and encodes back to the same byte: the five positions
// that the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the C1 control
// characters of the same value, so that no byte of an author's file is lost on the way.
namespace Ansi {

// The byte that stands for a character that the code page cannot hold.
inline constexpr char ReplacementByte = '?';

QString toUnicode(QByteArrayView bytes);
QChar toUnicode(char byte);

// Characters outside the code page become ReplacementByte; a surrogate pair becomes one byte.
QByteArray fromUnicode(QStringView text);

bool canEncode(char32_t codePoint);
// True when every character of `text` has its byte in the code page.
bool canEncodeAll(QStringView text);

// Lower case within the code page, as Windows forms it for Windows-1252 text: A to Z, the
// accented capitals (but not the multiplication sign), and Š, Œ, Ž and Ÿ.
QByteArray toLower(QByteArrayView bytes);

} // namespace Ansi
