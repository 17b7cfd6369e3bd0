/*
 * Turns a FileResult into text in the interface language: keyOf picks the table key for the kind
 * of failure, describe joins that text with the system's own error words, and message puts a lead
 * text and the path in front of it.
 */
#include "languages/FileProblems.h"

#include "languages/InterfaceTexts.h"

namespace FileProblems {

namespace {

QString keyOf(FileResult::Problem problem)
{
    switch (problem) {
    case FileResult::Problem::Missing:
        return QStringLiteral("TTavoForm.FileMissing.message");
    case FileResult::Problem::IsFolder:
        return QStringLiteral("TTavoForm.FileIsFolder.message");
    case FileResult::Problem::CannotRead:
        return QStringLiteral("TTavoForm.FileNotRead.message");
    case FileResult::Problem::CannotWrite:
        return QStringLiteral("TTavoForm.FileNotWritten.message");
    case FileResult::Problem::CannotMakeFolder:
        return QStringLiteral("TTavoForm.FolderNotMade.message");
    // None and Other have no table text, so describe falls back to the system's words alone, which
    // may be empty.
    case FileResult::Problem::None:
    case FileResult::Problem::Other:
        break;
    }
    return {};
}

} // namespace

QString describe(const FileResult& failure, const InterfaceTexts& texts)
{
    const QString key = keyOf(failure.problem());
    if (key.isEmpty())
        return failure.error();
    const QString what = texts.text(key);
    // The space is added only when there are system words to follow, so a failure without them
    // ends on the table text.
    return failure.error().isEmpty() ? what : what + QLatin1Char(' ') + failure.error();
}

QString message(const QString& leadKey, const FileResult& failure, const InterfaceTexts& texts)
{
    return texts.text(leadKey) + failure.path() + QStringLiteral("\r\n") + describe(failure, texts);
}

} // namespace FileProblems
