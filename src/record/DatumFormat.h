#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTime>

#include <array>

// How the results table, the exercise database window and the results export write a lesson's
// Datum: "ddd, dd. MMM. yyyy  hh:mm" with the short day and month names of one language, written
// without the full stop some languages end them with, since the format places its own. The names
// are looked up once, so a grid of many rows writes its dates without asking the locale per cell.
class DatumFormat {
public:
    explicit DatumFormat(const QLocale& locale = QLocale());

    QString text(QDate date, QTime time) const;
    // The texts of seven successive days in every month: whatever the font, the widest text the
    // format can give is among them.
    QStringList widestCandidates() const;

private:
    std::array<QString, 7> m_days;
    std::array<QString, 12> m_months;
};
