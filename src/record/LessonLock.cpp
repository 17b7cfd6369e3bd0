#include "record/LessonLock.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace {

std::unique_ptr<QLockFile> lockFileOf(const QString& netDir, int DatNr)
{
    auto file = std::make_unique<QLockFile>(
        QDir(netDir).absoluteFilePath(QStringLiteral("lesson-%1.lock").arg(DatNr)));
    // A learner may keep a lesson open for hours: the age of a lock file says nothing, only
    // whether the process that wrote it still runs.
    file->setStaleLockTime(0);
    return file;
}

RecordError inUse(const QLockFile& file, int DatNr)
{
    qint64 pid = 0;
    QString host;
    QString program;
    const QString holder =
        file.getLockInfo(&pid, &host, &program)
            ? QStringLiteral(" (process %1, %2 on %3)").arg(pid).arg(program, host)
            : QString();
    return RecordError{
        RecordError::Kind::InUse,
        QStringLiteral("The lesson %1 is run by another window%2").arg(DatNr).arg(holder)};
}

RecordError cannotLock(const QLockFile& file)
{
    // QLockFile tells a refused permission only by some of the system's error codes (not by
    // that of an immutable folder), so the folder is asked as well.
    const bool readOnly = file.error() == QLockFile::PermissionError ||
                          !QFileInfo(QFileInfo(file.fileName()).absolutePath()).isWritable();
    return RecordError{readOnly ? RecordError::Kind::ReadOnly : RecordError::Kind::CannotOpen,
                       QStringLiteral("Cannot create the lock file %1").arg(file.fileName())};
}

} // namespace

LessonLock::LessonLock(int DatNr, std::unique_ptr<QLockFile> file)
    : m_DatNr(DatNr)
    , m_file(std::move(file))
{
}

// QLockFile removes its file when destroyed.
LessonLock::~LessonLock() = default;

RecordResult<std::shared_ptr<LessonLock>> LessonLock::take(const QString& netDir, int DatNr)
{
    if (!QDir().mkpath(netDir))
        return RecordError{RecordError::Kind::CannotOpen,
                           QStringLiteral("Cannot create the folder %1").arg(netDir)};
    auto file = lockFileOf(netDir, DatNr);
    // Without waiting: the holder runs a lesson and lets go only when its window closes.
    if (!file->tryLock(0))
        return file->error() == QLockFile::LockFailedError ? inUse(*file, DatNr)
                                                           : cannotLock(*file);
    return std::shared_ptr<LessonLock>(new LessonLock(DatNr, std::move(file)));
}

RecordResult<bool> LessonLock::isHeld(const QString& netDir, int DatNr)
{
    if (!QFileInfo(netDir).isDir())
        return false; // no lesson was ever locked here
    // Taking the lock and letting go at once is how QLockFile tells a live holder (which it leaves
    // alone) from a dead one.
    auto file = lockFileOf(netDir, DatNr);
    if (file->tryLock(0)) {
        file->unlock();
        return false;
    }
    if (file->error() == QLockFile::LockFailedError)
        return true;
    return cannotLock(*file);
}
