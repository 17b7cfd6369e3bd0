#include "record/LessonLock.h"

#include "platform/ProcessLock.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace {

std::unique_ptr<QLockFile> lockFileOf(const QString& netDir, int DatNr)
{
    return ProcessLock::at(
        QDir(netDir).absoluteFilePath(QStringLiteral("lesson-%1.lock").arg(DatNr)));
}

RecordError inUse(const QLockFile& file, int DatNr)
{
    qint64 pid = 0;
    QString host;
    QString program;
    if (!file.getLockInfo(&pid, &host, &program))
        return RecordError::described(RecordError::Kind::InUse,
                                      QStringLiteral("TTrainingRecord.LessonInUse.message"),
                                      {QString::number(DatNr)});
    return RecordError::described(RecordError::Kind::InUse,
                                  QStringLiteral("TTrainingRecord.LessonInUseBy.message"),
                                  {QString::number(DatNr), QString::number(pid), program, host});
}

RecordError cannotLock(const QLockFile& file)
{
    // QLockFile tells a refused permission only by some of the system's error codes (not by
    // that of an immutable folder), so the folder is asked as well.
    const bool readOnly = file.error() == QLockFile::PermissionError ||
                          !QFileInfo(QFileInfo(file.fileName()).absolutePath()).isWritable();
    return RecordError::described(
        readOnly ? RecordError::Kind::ReadOnly : RecordError::Kind::CannotOpen,
        QStringLiteral("TTrainingRecord.LockNotMade.message"), {file.fileName()});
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
        return RecordError::described(RecordError::Kind::CannotOpen,
                                      QStringLiteral("TTrainingRecord.FolderNotMade.message"),
                                      {netDir});
    auto file = lockFileOf(netDir, DatNr);
    // Without waiting: the holder runs a lesson and lets go only when its window closes.
    if (!ProcessLock::tryTake(*file))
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
    if (ProcessLock::tryTake(*file)) {
        file->unlock();
        return false;
    }
    if (file->error() == QLockFile::LockFailedError)
        return true;
    return cannotLock(*file);
}
