#pragma once

#include "record/RecordTypes.h"

#include <QDateTime>
#include <QString>

// How text and time are kept in the training record.
namespace RecordText {

// The longest Name and Datei the record keeps, in characters.
inline constexpr int FieldLength = 50;

// The text that the record stores for a name or file name, and that a look-up compares with:
// the Windows-1252 text of `text` cut to 50 characters. A character that Windows-1252 cannot hold
// becomes "?" (as it would in the file of a questionnaire), so "Łukasz" is stored, found and
// listed as "?ukasz"; it is stored exactly the way it is compared.
QString fieldText(const QString& text);

// `Datum` as stored: local date and time to the second, "yyyy-MM-dd HH:mm:ss", which sorts in
// time order as text.
QString datumText(const QDateTime& when);
QDateTime datumFromText(const QString& text);
// The same text, as the engine's bytes, taken apart by hand: quick enough for every row of a large
// ranking. Anything else gives an invalid date.
LocalDatum localDatum(QByteArrayView text);

} // namespace RecordText
