/*
 * Builds the interface text table from three tab-separated resources: numbered lines with English
 * and German texts, texts only the built-in languages have, and keys copied from other texts.
 * parse checks each row and reports bad ones instead of stopping, while builtIn parses the
 * resources once for the whole run and aborts the program on any error. The other members only
 * read the finished table.
 */
#include "languages/TextTable.h"

#include <QFile>

namespace {

// "\r\n" stands for a line break and "\\" for a backslash.
QString unescape(const QString& text)
{
    if (!text.contains(QLatin1Char('\\')))
        return text;
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A backslash followed by anything other than r\n or a backslash, or standing last, is
        // kept as it is.
        if (text[i] == QLatin1Char('\\') && i + 1 < text.size()) {
            if (text.mid(i, 4) == QLatin1String("\\r\\n")) {
                result += QLatin1String("\r\n");
                i += 3;
                continue;
            }
            if (text[i + 1] == QLatin1Char('\\')) {
                result += QLatin1Char('\\');
                ++i;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

// The rows of one file: tab-separated fields, without comments and empty lines.
QList<QStringList> rowsOf(const QString& contents)
{
    QList<QStringList> rows;
    for (const QString& line : contents.split(QLatin1Char('\n'))) {
        // Rows may end in "\r\n" or "\n"; the carriage return is dropped so it does not end up in
        // the last field.
        const QString row = line.endsWith(QLatin1Char('\r')) ? line.chopped(1) : line;
        if (row.isEmpty() || row.startsWith(QLatin1Char('#')))
            continue;
        rows.append(row.split(QLatin1Char('\t')));
    }
    return rows;
}

QString resourceText(const QString& name)
{
    QFile file(QStringLiteral(":/languages/texts/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The interface text table %s is missing from the program", qPrintable(name));
    return QString::fromUtf8(file.readAll());
}

} // namespace

const TextTable& TextTable::builtIn()
{
    // The lambda runs once, on first use, and the same table serves every later call.
    static const TextTable table = [] {
        QStringList errors;
        TextTable parsed = parse(resourceText(QStringLiteral("lines.tsv")),
                                 resourceText(QStringLiteral("builtin-only.tsv")),
                                 resourceText(QStringLiteral("propagation.tsv")), &errors);
        if (!errors.isEmpty())
            qFatal("The interface text table is malformed: %s", qPrintable(errors.join(u"; ")));
        return parsed;
    }();
    return table;
}

TextTable TextTable::parse(const QString& lines, const QString& builtInOnly,
                           const QString& propagation, QStringList* errors)
{
    TextTable table;
    const auto report = [errors](const QString& error) {
        if (errors)
            errors->append(error);
    };

    for (const QStringList& row : rowsOf(lines)) {
        bool isNumber = false;
        const int line = row.value(0).toInt(&isNumber);
        // A line row needs exactly four fields and a number in range that no earlier row took; a
        // rejected row is skipped, so its line stays without text.
        if (row.size() != 4 || !isNumber || line < 0 || line >= LineCount ||
            table.m_keyOfLine.contains(line)) {
            report(QStringLiteral("line row: ") + row.join(QLatin1Char('|')));
            continue;
        }
        const QString& key = row[1];
        // A reserved line keeps its place and its texts but cannot be looked up by key, since many
        // lines may share that name.
        if (key != QLatin1String("reserved"))
            table.m_lineOfKey.insert(key, line);
        table.m_keyOfLine.insert(line, key);
        table.m_english.insert(line, unescape(row[2]));
        table.m_german.insert(line, unescape(row[3]));
        table.m_orderedKeys.append(key);
    }
    for (const QStringList& row : rowsOf(builtInOnly)) {
        if (row.size() != 4 || table.m_builtInOnly.contains(row[0])) {
            report(QStringLiteral("built-in row: ") + row.join(QLatin1Char('|')));
            continue;
        }
        table.m_builtInOnly.insert(row[0], {unescape(row[1]), unescape(row[2]), row[3]});
        table.m_orderedKeys.append(row[0]);
    }
    for (const QStringList& row : rowsOf(propagation)) {
        if (row.size() != 2 || table.m_propagation.contains(row[0])) {
            report(QStringLiteral("copied row: ") + row.join(QLatin1Char('|')));
            continue;
        }
        table.m_propagation.insert(row[0], row[1]);
        table.m_orderedKeys.append(row[0]);
    }
    // Keys appear in the order of the three resources; removeDuplicates keeps the first
    // occurrence, so a key that is both a line and copied stays in the line's place.
    table.m_orderedKeys.removeDuplicates();
    table.m_orderedKeys.removeAll(QStringLiteral("reserved"));
    return table;
}

QString TextTable::lineText(int line, Column column) const
{
    return (column == Column::English ? m_english : m_german).value(line);
}

const TextTable::BuiltInOnly* TextTable::builtInOnly(const QString& key) const
{
    const auto found = m_builtInOnly.constFind(key);
    // The pointer refers to the table's own storage and stays valid as long as the table is
    // unchanged.
    return found == m_builtInOnly.cend() ? nullptr : &found.value();
}

QStringList TextTable::keys() const
{
    return m_orderedKeys;
}
