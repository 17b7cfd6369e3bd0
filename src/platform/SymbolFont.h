#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The "Symbol" font of Windows shows the bytes of a text as Greek letters and mathematical signs
// (the Adobe Symbol encoding). We show the same characters in Unicode instead of relying on that
// font. This is for display only: the stored bytes, and every comparison of a typed answer, stay
// the file's own bytes.
namespace SymbolFont {

// The font name that selects the mapping, as it stands in a questionnaire's header.
inline constexpr char FontName[] = "Symbol";

bool isSymbolFont(QStringView fontName);

// Every byte shows as a character of its own, so that bytes read and written back stay the same.
// A byte that the Symbol encoding leaves undefined shows as the private-use character U+F000 +
// byte, as Windows shows it for a symbol font; the control bytes below 0x20 stay themselves.
QChar toUnicode(char byte);
QString toUnicode(QByteArrayView bytes);

// Back from what the user sees or types: Greek letters and signs to the bytes that show them, the
// private-use characters U+F000 to U+F0FF to their low byte, anything else through Windows-1252.
QByteArray fromUnicode(QStringView text);

} // namespace SymbolFont
