#include "platform/ProcessLock.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

#include <chrono>

namespace {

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

} // namespace

namespace ProcessLock {

std::unique_ptr<QLockFile> at(const QString& path)
{
    auto file = std::make_unique<QLockFile>(path);
    // Only whether the process that wrote it still runs counts, never the file's age.
    file->setStaleLockTime(0);
    return file;
}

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

} // namespace ProcessLock
