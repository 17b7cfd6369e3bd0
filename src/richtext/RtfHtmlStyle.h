#pragma once

#include <QByteArray>
#include <QStringView>
#include <QTextCharFormat>

// Pieces of HTML written as QTextDocument::toHtml() writes them, in UTF-8, for RtfHtmlWriter.
namespace RtfHtmlStyle {

// The CSS declarations of a character format where it differs from `defaults` (the document's
// default font), each after a blank ("font-size:12pt; font-weight:700;"). False when there are
// none, and nothing is written.
bool writeCharStyle(QByteArray& out, const QTextCharFormat& format,
                    const QTextCharFormat& defaults);

// The properties of `format` whose values differ from those of `from`.
QTextCharFormat difference(const QTextCharFormat& from, const QTextCharFormat& format);

// Text with &, <, > and " escaped and line breaks (U+2028) as <br />.
void writeText(QByteArray& out, QStringView text);
// An attribute value or a font name: &, <, > and " escaped.
void writeEscaped(QByteArray& out, QStringView text);

void writeNumber(QByteArray& out, qreal number);

} // namespace RtfHtmlStyle
