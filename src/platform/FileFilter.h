#pragma once

#include <QString>
#include <QStringList>

// File dialog filters as the system stores them: "Text|pattern|Text|pattern|...", patterns
// separated by ";" within a row. Qt's dialogs want "Text (pattern pattern);;...".
namespace FileFilter {

struct Row {
    QString text;
    QString patterns; // "*.tve" or "*.rtf;*.txt"
};

QList<Row> rows(const QString& filter);
QString join(const QList<Row>& rows);

// The extension, without dot, of a row that names one kind of file ("*.tvd" gives "tvd"); empty
// for a row of several patterns or of a wildcard extension ("*.tv?").
QString extensionOf(const Row& row);

// One Qt name filter for each row, in the same order.
QStringList toQtNameFilters(const QString& filter);

} // namespace FileFilter
