#include "record/LessonLock.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

#include <chrono>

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

// A taker makes the lock file and writes its process into it at once, holding the system's lock
// on the file from the first moment. A process killed between those two steps leaves a file that
// names nobody, which QLockFile would take for a live holder for ever. Such a file that has stood
// empty for longer than any taker needs, and on which no process holds the system's lock, is
// stale: removeStaleLockFile removes it only when it can take that lock itself.
constexpr std::chrono::milliseconds EmptyLockAge{100};

bool removedEmptyLeftover(QLockFile& file)
{
    qint64 pid = 0;
    QString host;
    QString program;
    if (file.getLockInfo(&pid, &host, &program))
        return false;
    const QFileInfo info(file.fileName());
    if (!info.exists())
        return true; // its holder let go meanwhile: try again
    const qint64 age = info.lastModified().msecsTo(QDateTime::currentDateTime());
    if (age >= 0 && age < EmptyLockAge.count())
        QThread::msleep(static_cast<unsigned long>(EmptyLockAge.count() - age));
    return !file.getLockInfo(&pid, &host, &program) && file.removeStaleLockFile();
}

// Takes the lock without waiting for a live holder.
bool tryTake(QLockFile& file)
{
    if (file.tryLock(0))
        return true;
    if (file.error() != QLockFile::LockFailedError)
        return false;
    // QLockFile removes the file of a holder that died while it holds a second lock file beside
    // it; a process killed at that moment leaves that one empty in the same way.
    QLockFile removal(file.fileName() + QStringLiteral(".rmlock"));
    const bool removalLeftover =
        QFileInfo::exists(removal.fileName()) && removedEmptyLeftover(removal);
    return (removedEmptyLeftover(file) || removalLeftover) && file.tryLock(0);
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
    if (!tryTake(*file))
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
    if (tryTake(*file)) {
        file->unlock();
        return false;
    }
    if (file->error() == QLockFile::LockFailedError)
        return true;
    return cannotLock(*file);
}
