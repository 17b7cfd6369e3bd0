#include "record/RecordText.h"

#include "platform/Ansi.h"

namespace {

const QString DatumFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

} // namespace

namespace RecordText {

QString fieldText(const QString& text)
{
    // One byte of the code page is one character, so cutting the bytes cuts the characters.
    return Ansi::toUnicode(Ansi::fromUnicode(text).left(FieldLength));
}

QString datumText(const QDateTime& when)
{
    return when.toLocalTime().toString(DatumFormat);
}

QDateTime datumFromText(const QString& text)
{
    return QDateTime::fromString(text, DatumFormat);
}

} // namespace RecordText
