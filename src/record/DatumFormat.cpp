/*
 * Writes a date and time in one fixed layout, using a locale's short day and month names that the
 * constructor reads once. widestCandidates runs sample dates through the same layout so that a
 * caller can measure the widest text.
 */
#include "record/DatumFormat.h"

namespace {

QString shortName(QString name)
{
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    return name;
}

void appendDigits(QString& text, int value, int digits)
{
    // Fills the digits from the last place backwards with zero padding: 7 with two digits gives
    // "07". Only the lowest digits are kept, and the buffer holds four.
    QChar figures[4];
    for (int i = digits - 1; i >= 0; --i) {
        figures[i] = QChar(u'0' + value % 10);
        value /= 10;
    }
    text.append(figures, digits);
}

} // namespace

DatumFormat::DatumFormat(const QLocale& locale)
{
    // QLocale numbers days 1 (Monday) to 7 (Sunday), as QDate::dayOfWeek does, so index day - 1
    // matches the lookup in text().
    for (int day = 1; day <= 7; ++day)
        m_days[day - 1] = shortName(locale.dayName(day, QLocale::ShortFormat));
    for (int month = 1; month <= 12; ++month)
        m_months[month - 1] = shortName(locale.monthName(month, QLocale::ShortFormat));
}

QString DatumFormat::text(QDate date, QTime time) const
{
    if (!date.isValid())
        return {};
    QString text;
    text.reserve(32);
    text += m_days[date.dayOfWeek() - 1];
    text += QLatin1String(", ");
    appendDigits(text, date.day(), 2);
    text += QLatin1String(". ");
    text += m_months[date.month() - 1];
    text += QLatin1String(". ");
    appendDigits(text, date.year(), 4);
    text += QLatin1String("  ");
    appendDigits(text, time.hour(), 2);
    text += QLatin1Char(':');
    appendDigits(text, time.minute(), 2);
    return text;
}

QStringList DatumFormat::widestCandidates() const
{
    QStringList texts;
    for (int month = 1; month <= 12; ++month) {
        // Days 22 to 28 of each month cover all seven weekdays with two-digit days, all at 23:59.
        for (int day = 22; day <= 28; ++day)
            texts << text(QDate(2000, month, day), QTime(23, 59));
    }
    return texts;
}
