/*
 * Converts between the "Text|pattern" filter string, its rows and Qt name filters; rows is the one
 * parser that the other functions build on.
 */
#include "platform/FileFilter.h"

namespace FileFilter {

QList<Row> rows(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QList<Row> result;
    // Parts are taken in pairs, so a trailing unpaired part is dropped and an empty filter gives
    // no rows.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        result.append({parts[i], parts[i + 1]});
    return result;
}

QString join(const QList<Row>& rows)
{
    QStringList parts;
    for (const Row& row : rows)
        parts << row.text << row.patterns;
    return parts.join(QLatin1Char('|'));
}

QString extensionOf(const Row& row)
{
    // Rows such as "*.*" or "*.rtf;*.txt" pass this prefix test but fail the character check
    // below, and so give empty.
    if (!row.patterns.startsWith(QLatin1String("*.")))
        return {};
    const QString extension = row.patterns.mid(2);
    for (const QChar character : extension) {
        if (character == QLatin1Char('*') || character == QLatin1Char('?') ||
            character == QLatin1Char('[') || character == QLatin1Char(';'))
            return {};
    }
    return extension;
}

QStringList toQtNameFilters(const QString& filter)
{
    QStringList nameFilters;
    for (const Row& row : rows(filter)) {
        QString patterns = row.patterns;
        // For example the row "Questions", "*.rtf;*.txt" gives "Questions (*.rtf *.txt)".
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        nameFilters.append(row.text + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return nameFilters;
}

} // namespace FileFilter
