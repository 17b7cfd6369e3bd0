#pragma once

#include "platform/FileResult.h"

#include <QString>
#include <QStringList>
#include <QStringView>

class FieldEncoding;

// The text of the zoom window on its way back to a composer field and into the HTML preview.
namespace ZoomText {

// The lines of `text`, split at every kind of line break: CR LF, CR, LF, U+2028 and U+2029.
QStringList lines(QStringView text);

// The text on one line, as a single-line field takes it: every line break becomes one blank.
QString toOneLine(QStringView text);

// What a field in `encoding` takes back from the zoom window: the text on one line, as the field
// shows it once its encoding has stored it. A character of code 0 is left out: in a
// questionnaire file it would end the text, and every line after it would be lost.
QString toFieldText(QStringView text, const FieldEncoding& encoding);

// Whether the field keeps every character of `text`; line breaks do not count, as they become
// blanks.
bool fieldCanHold(QStringView text, const FieldEncoding& encoding);

// Writes the lines of `text` to `path`, replacing the file, in the bytes that a field in
// `encoding` stores them as: the bytes a questionnaire would hold, which the test window shows.
FileResult writePreview(const QString& path, QStringView text, const FieldEncoding& encoding);

} // namespace ZoomText
