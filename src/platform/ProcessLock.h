#pragma once

#include <QString>

#include <memory>

class QLockFile;

// Lock files held for as long as the process that took them runs, however long that is: a window
// may stay open for hours, so the age of a lock file says nothing. A holder that no longer runs
// (crashed, killed) has left a stale file, which the next taker removes.
namespace ProcessLock {

// The lock file at `path`, not yet taken.
std::unique_ptr<QLockFile> at(const QString& path);

// Takes the lock without waiting for a live holder; also over the leftovers of a holder killed
// while it took the lock.
bool tryTake(QLockFile& file);

} // namespace ProcessLock
