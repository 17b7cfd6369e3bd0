/*
 * Rebuilds shown rows from entries that point into one shared block of name bytes.
 */
#include "record/RankedRows.h"

RankedRow RankedRows::at(qsizetype index) const
{
    const Entry& entry = m_entries[index];
    RankedRow row;
    row.Rang = int(index) + 1;
    row.Name = QString::fromUtf8(m_names.constData() + entry.nameAt, entry.nameLength);
    row.Score = entry.Score;
    row.Zeit = entry.Zeit;
    row.Datum = entry.Datum;
    // Zeit 125 gives Min 2 and Sec 5.
    row.Min = entry.Zeit / 60;
    row.Sec = entry.Zeit % 60;
    return row;
}

void RankedRows::append(QByteArrayView nameUtf8, int Score, int Zeit, const LocalDatum& Datum)
{
    // The block's size before appending is where this name starts.
    m_entries.append({int(m_names.size()), int(nameUtf8.size()), Score, Zeit, Datum});
    m_names.append(nameUtf8);
}
