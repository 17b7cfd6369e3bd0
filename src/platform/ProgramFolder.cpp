/*
 * Decides where the program keeps its files and makes that place ready. locate uses the
 * executable's folder when a write probe succeeds; otherwise it uses a per-user folder, which
 * seedCopy fills from the installed folder only when that folder does not exist yet. The
 * constructor normalises the path once, so the folder getters can append names directly.
 * ensureRuntimeFolders then creates the folder, temp/ and Score/, and it stops at the first
 * failure.
 */
#include "platform/ProgramFolder.h"

#include "platform/WindowsPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <filesystem>

namespace {

FileResult makeFolder(const QString& path)
{
    // The standard library keeps the system's reason, which QDir::mkpath drops.
    std::error_code error;
    // create_directories makes every missing parent and sets no error when the folder already
    // exists, so an existing folder counts as success.
    std::filesystem::create_directories(QFile::encodeName(path).toStdString(), error);
    if (!error)
        return FileResult::success();
    return FileResult::failure(FileResult::Problem::CannotMakeFolder, path,
                               QString::fromLocal8Bit(error.message()));
}

FileResult copyFile(const QString& from, const QString& to)
{
    QFile file(from);
    if (file.copy(to))
        return FileResult::success();
    return FileResult::failure(FileResult::Problem::CannotWrite, to, file.errorString());
}

} // namespace

// Absolute, cleaned and ending in "/". For example, "data/../Tavo" given from /home/u becomes
// "/home/u/Tavo/", and TempDir() then gives "/home/u/Tavo/temp/".
ProgramFolder::ProgramFolder(const QString& folder)
    : m_programDir(WindowsPath::asFolder(QDir::cleanPath(QDir(folder).absolutePath())))
{
}

ProgramFolder ProgramFolder::locate(const QString& executableDir, const QString& perUserDir,
                                    const WritableCheck& isWritable)
{
    if (isWritable(executableDir))
        return ProgramFolder(executableDir);
    // An existing per-user folder is used as it stands, so seeding happens only the first time.
    if (!QFileInfo::exists(perUserDir))
        seedCopy(executableDir, perUserDir);
    return ProgramFolder(perUserDir);
}

ProgramFolder ProgramFolder::locateForThisProgram()
{
    const QString perUserDir =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
        QStringLiteral("/Tavo");
    return locate(QCoreApplication::applicationDirPath(), perUserDir);
}

bool ProgramFolder::canWriteInto(const QString& folder)
{
    // A real write tells more than permission bits: read-only mounts, ownership, ACLs.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("write-probe-XXXXXX")));
    // QTemporaryFile removes the probe again when it goes out of scope.
    return probe.open();
}

FileResult ProgramFolder::ensureRuntimeFolders() const
{
    const QString folders[] = {m_programDir, TempDir(), ScoreDir()};
    for (const QString& folder : folders) {
        // cleanPath drops the trailing "/", so a plain file of that name is examined by its own
        // name.
        const QFileInfo there(QDir::cleanPath(folder));
        if (there.exists() && !there.isDir())
            return FileResult::failure(
                FileResult::Problem::CannotMakeFolder, folder,
                QString::fromLocal8Bit(std::make_error_code(std::errc::file_exists).message()));
    }
    // Reached only when no file blocks any of the three folders, so a blocked folder leaves all of
    // them unmade.
    for (const QString& folder : folders) {
        const FileResult made = makeFolder(folder);
        if (!made.ok())
            return made;
    }
    return FileResult::success();
}

FileResult ProgramFolder::seedCopy(const QString& installedDir, const QString& perUserDir)
{
    const QDir installed(installedDir);
    const QString executable =
        QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    FileResult made = makeFolder(perUserDir);
    QDirIterator entries(installedDir, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    // Stops at the first failure, including failure to make the per-user folder itself, and
    // returns it.
    while (made.ok() && entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        const QString target =
            QDir(perUserDir).filePath(installed.relativeFilePath(entry.filePath()));
        if (entry.isDir())
            made = makeFolder(target);
        else if (entry.canonicalFilePath() != executable && entry.suffix() != QLatin1String("so") &&
                 !QFileInfo::exists(target))
            made = copyFile(entry.filePath(), target);
    }
    return made;
}
