/*
 * Reads and writes whole files and reports each failure as a FileResult with the path and the
 * system's or Qt's error words. Writing goes through QSaveFile, which commits only complete
 * content.
 */
#include "platform/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

FileResult folderInTheWay(const QString& path)
{
    return FileResult::failure(FileResult::Problem::IsFolder, path,
                               FileResult::systemWords(std::errc::is_a_directory));
}

} // namespace

FileResult writeFileAtomically(const QString& path, QByteArrayView bytes)
{
    // This check comes first so that a folder at the path gets IsFolder rather than a general
    // write error.
    if (QFileInfo(path).isDir())
        return folderInTheWay(path);
    QSaveFile file(path);
    const auto failed = [&file, &path] {
        return FileResult::failure(FileResult::Problem::CannotWrite, path, file.errorString());
    };
    if (!file.open(QIODevice::WriteOnly))
        return failed();
    if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
        // The result is built before cancelWriting so that it carries the error of the failed
        // write.
        const FileResult result = failed();
        file.cancelWriting();
        return result;
    }
    // commit replaces the target; until then the target is untouched.
    if (!file.commit())
        return failed();
    return FileResult::success();
}

FileResult readWholeFile(const QString& path, QByteArray& bytes)
{
    // The bytes are cleared first so that on every failure the caller holds none, and a failed
    // read below clears partly read bytes as well.
    bytes.clear();
    const QFileInfo info(path);
    if (!info.exists())
        return FileResult::failure(FileResult::Problem::Missing, path,
                                   FileResult::systemWords(std::errc::no_such_file_or_directory));
    if (info.isDir())
        return folderInTheWay(path);
    QFile file(path);
    const auto failed = [&file, &path] {
        return FileResult::failure(FileResult::Problem::CannotRead, path, file.errorString());
    };
    if (!file.open(QIODevice::ReadOnly))
        return failed();
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        bytes.clear();
        return failed();
    }
    return FileResult::success();
}
