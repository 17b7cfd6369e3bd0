#pragma once

#include "record/RecordResult.h"

#include <QString>

#include <memory>

class QLockFile;

// One window at a time on one lesson. Held by the window that runs a lesson, from its set-up until
// the window closes; released when destroyed. A lock left by a process that died (crashed,
// killed) counts as free.
//
// The lock is a lock file per lesson in the training record's shared control folder Score/NetDir/,
// so it holds between the windows of one process and between copies of the program that share a
// program folder. The file names the process that holds it; a live holder keeps its lesson for as
// long as it runs, a holder that no longer runs has left a stale file, which the next taker
// removes.
class LessonLock {
public:
    ~LessonLock();
    LessonLock(const LessonLock&) = delete;
    LessonLock& operator=(const LessonLock&) = delete;

    int DatNr() const { return m_DatNr; }

    // Takes the lock of lesson `DatNr` in the control folder `netDir` (created when missing).
    // InUse while another window of this or another process holds it; ReadOnly or CannotOpen when
    // the lock file cannot be made.
    static RecordResult<std::shared_ptr<LessonLock>> take(const QString& netDir, int DatNr);

    // Whether some window holds the lock of lesson `DatNr` now. A live holder is left undisturbed;
    // a stale lock file is removed on the way.
    static RecordResult<bool> isHeld(const QString& netDir, int DatNr);

private:
    LessonLock(int DatNr, std::unique_ptr<QLockFile> file);

    int m_DatNr;
    std::unique_ptr<QLockFile> m_file;
};
