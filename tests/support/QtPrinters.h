#pragma once

// How GoogleTest prints Qt's strings in failure messages: as text, not as lists of characters.
// Every test file gets this header through the compiler's -include option.

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>

#include <ostream>

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"' << bytes.toPercentEncoding(" !#$&'()*+,-./:;<=>?@[]^_`{|}~").toStdString() << '"';
}

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QList<QByteArray>& lines, std::ostream* out)
{
    *out << '{';
    for (qsizetype i = 0; i < lines.size(); ++i) {
        *out << (i ? ", " : "");
        PrintTo(lines[i], out);
    }
    *out << '}';
}

inline void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << "QRect(" << rect.x() << ", " << rect.y() << ", " << rect.width() << ", "
         << rect.height() << ')';
}
