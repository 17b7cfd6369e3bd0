/*
 * Prepares the zoom window's text for a single-line field and for the HTML preview file, both by
 * way of lines(). toFieldText joins the lines with blanks, drops code 0 and returns what the
 * FieldEncoding would show once stored. writePreview converts each line to the encoding's bytes
 * and writes them as a line file.
 */
#include "composer/ZoomText.h"

#include "composer/FieldEncoding.h"
#include "platform/LineFile.h"

namespace {

bool isLineBreak(QChar character)
{
    return character == QLatin1Char('\r') || character == QLatin1Char('\n') ||
           character == QChar::LineSeparator || character == QChar::ParagraphSeparator;
}

} // namespace

namespace ZoomText {

QStringList lines(QStringView text)
{
    QStringList result;
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (!isLineBreak(text[at]))
            continue;
        result.append(text.mid(start, at - start).toString());
        // CR LF counts as one break: "a\r\nb" gives two lines. "a\n\rb" gives three, with an empty
        // middle one, because LF CR is two breaks.
        if (text[at] == QLatin1Char('\r') && at + 1 < text.size() &&
            text[at + 1] == QLatin1Char('\n'))
            ++at;
        start = at + 1;
    }
    result.append(text.mid(start).toString());
    return result;
}

QString toOneLine(QStringView text)
{
    return lines(text).join(QLatin1Char(' '));
}

QString toFieldText(QStringView text, const FieldEncoding& encoding)
{
    QString line = toOneLine(text);
    line.remove(QChar(0));
    return encoding.asStored(line);
}

bool fieldCanHold(QStringView text, const FieldEncoding& encoding)
{
    return encoding.canHold(toOneLine(text));
}

FileResult writePreview(const QString& path, QStringView text, const FieldEncoding& encoding)
{
    LineFile::Lines bytes;
    // An empty text writes a file with no lines, where lines() would have given one empty line.
    if (!text.isEmpty()) {
        for (const QString& line : lines(text))
            bytes.append(encoding.toBytes(line));
    }
    return LineFile::write(path, bytes);
}

} // namespace ZoomText
