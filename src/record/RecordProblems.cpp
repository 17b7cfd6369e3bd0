/*
 * Turns a RecordError into text. It looks up the interface text for `what`, fills in its
 * arguments, then appends the system's detail. Without a key, it returns the detail alone.
 */
#include "record/RecordProblems.h"

#include "languages/InterfaceTexts.h"

namespace RecordProblems {

namespace {

// Fills %1 to %9 in one pass, so that a path holding "%2" stays as it is.
QString filled(const QString& text, const QStringList& arguments)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Only one digit is read. With two arguments, "%2" becomes arguments[1] and the digit is
        // skipped. "%3" is copied unchanged. "%10" becomes the first argument followed by "0".
        const int number = i + 1 < text.size() ? text[i + 1].digitValue() : -1;
        if (c == QLatin1Char('%') && number >= 1 && number <= arguments.size()) {
            result += arguments[number - 1];
            ++i;
        } else {
            result += c;
        }
    }
    return result;
}

} // namespace

QString describe(const RecordError& error, const InterfaceTexts& texts)
{
    if (error.what.isEmpty())
        return error.detail;
    const QString what = filled(texts.text(error.what), error.arguments);
    return error.detail.isEmpty() ? what : what + QLatin1Char(' ') + error.detail;
}

} // namespace RecordProblems
