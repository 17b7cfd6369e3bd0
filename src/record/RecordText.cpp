#include "record/RecordText.h"

#include "platform/Ansi.h"

namespace {

const QString StoredFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

} // namespace

namespace RecordText {

QString fieldText(const QString& text)
{
    // One byte of the code page is one character, so cutting the bytes cuts the characters.
    return Ansi::toUnicode(Ansi::fromUnicode(text).left(FieldLength));
}

QString datumText(const QDateTime& when)
{
    return when.toLocalTime().toString(StoredFormat);
}

QDateTime datumFromText(const QString& text)
{
    return QDateTime::fromString(text, StoredFormat);
}

LocalDatum localDatum(QByteArrayView text)
{
    // "yyyy-MM-dd HH:mm:ss": the figures stand at fixed places.
    constexpr int Length = 19;
    if (text.size() != Length)
        return {};
    const auto number = [&](int from, int digits) {
        int value = 0;
        for (int i = from; i < from + digits; ++i) {
            const char c = text[i];
            if (c < '0' || c > '9')
                return -1;
            value = value * 10 + (c - '0');
        }
        return value;
    };
    const QDate date(number(0, 4), number(5, 2), number(8, 2));
    const QTime time(number(11, 2), number(14, 2), number(17, 2));
    if (!date.isValid() || !time.isValid())
        return {};
    return {date, time};
}

} // namespace RecordText
