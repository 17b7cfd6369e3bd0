#include "platform/ProgramFolder.h"

#include "platform/WindowsPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

FileResult makeFolder(const QString& path)
{
    if (QFileInfo(path).isDir() || QDir().mkpath(path))
        return FileResult::success();
    return FileResult::failure(QStringLiteral("Could not create the folder %1").arg(path));
}

} // namespace

ProgramFolder::ProgramFolder(const QString& folder)
    : m_programDir(WindowsPath::asFolder(QDir::cleanPath(QDir(folder).absolutePath())))
{
}

ProgramFolder ProgramFolder::locate(const QString& executableDir, const QString& perUserDir,
                                    const WritableCheck& isWritable)
{
    if (isWritable(executableDir))
        return ProgramFolder(executableDir);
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
    return probe.open();
}

FileResult ProgramFolder::ensureRuntimeFolders() const
{
    for (const QString& folder : {m_programDir, TempDir(), ScoreDir()}) {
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
    while (made.ok() && entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        const QString target =
            QDir(perUserDir).filePath(installed.relativeFilePath(entry.filePath()));
        if (entry.isDir())
            made = makeFolder(target);
        else if (entry.canonicalFilePath() != executable && entry.suffix() != QLatin1String("so") &&
                 !QFileInfo::exists(target) && !QFile::copy(entry.filePath(), target))
            made = FileResult::failure(QStringLiteral("Could not copy %1").arg(entry.filePath()));
    }
    return made;
}
