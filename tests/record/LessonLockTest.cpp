#include "RecordFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/stat.h>

namespace {

class LessonLockTest : public RecordFixture {
protected:
    void SetUp() override
    {
        RecordFixture::SetUp();
        datNr = lessonWithStates(learner(), {0, 1});
    }

    QString lockFile(int lesson) const
    {
        return scoreFile(QStringLiteral("NetDir/lesson-%1.lock").arg(lesson));
    }

    static bool running(TTrainingRecord& access, int lesson)
    {
        const auto asked = access.IsLessonRunning(lesson);
        EXPECT_TRUE(asked.ok()) << inEnglish(asked.error());
        return asked.ok() && *asked;
    }

    static void expectRefused(const RecordResult<std::shared_ptr<LessonLock>>& lock,
                              RecordError::Kind kind)
    {
        ASSERT_FALSE(lock.ok());
        EXPECT_EQ(lock.error().kind, kind) << inEnglish(lock.error());
        EXPECT_FALSE(inEnglish(lock.error()).empty());
    }

    // Makes the lock file look as if it had been written an hour ago.
    void ageLockFile(int lesson) const
    {
        QFile file(lockFile(lesson));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
    }

    int datNr = 0;
};

TEST_F(LessonLockTest, ASecondWindowOfThisProcessIsRefusedUntilTheFirstLetsGo)
{
    auto otherWindow = openRecord();
    EXPECT_FALSE(running(*otherWindow, datNr));
    {
        const auto first = record->LockLesson(datNr);
        ASSERT_TRUE(first.ok()) << inEnglish(first.error());
        EXPECT_EQ((*first)->DatNr(), datNr);

        expectRefused(otherWindow->LockLesson(datNr), RecordError::Kind::InUse);
        expectRefused(record->LockLesson(datNr), RecordError::Kind::InUse);
        // Asking leaves the lesson to its holder.
        EXPECT_TRUE(running(*otherWindow, datNr));
        EXPECT_TRUE(running(*record, datNr));
        expectRefused(otherWindow->LockLesson(datNr), RecordError::Kind::InUse);

        // Another lesson is a lock of its own.
        EXPECT_FALSE(running(*otherWindow, datNr + 1));
        const auto next = otherWindow->LockLesson(datNr + 1);
        ASSERT_TRUE(next.ok());
        EXPECT_TRUE(running(*record, datNr + 1));
    }
    EXPECT_FALSE(running(*otherWindow, datNr));
    EXPECT_FALSE(running(*otherWindow, datNr + 1));
    EXPECT_FALSE(QFile::exists(lockFile(datNr)));
    EXPECT_TRUE(otherWindow->LockLesson(datNr).ok());

    TTrainingRecord closed;
    expectRefused(closed.LockLesson(datNr), RecordError::Kind::NotOpen);
    EXPECT_EQ(closed.IsLessonRunning(datNr).error().kind, RecordError::Kind::NotOpen);
}

TEST_F(LessonLockTest, AnotherProcessHoldsTheLessonUntilItIsKilled)
{
    // After the kill the lock file is still there; whichever window comes next finds it stale.
    struct Case {
        const char* nextWindow;
        bool takes; // takes the lesson, or only asks whether it runs
    };
    for (const Case& c :
         {Case{"a test window", true}, Case{"the exercise database window", false}}) {
        SCOPED_TRACE(c.nextWindow);
        QProcess child;
        child.start(QStringLiteral(TAVO_LESSON_LOCK_CHILD), {programDir(), QString::number(datNr)});
        ASSERT_TRUE(child.waitForStarted(5000));
        ASSERT_TRUE(child.waitForReadyRead(10000)) << child.readAllStandardError().toStdString();
        ASSERT_EQ(child.readLine().trimmed(), QByteArray("locked"));

        const auto refused = record->LockLesson(datNr);
        ASSERT_NO_FATAL_FAILURE(expectRefused(refused, RecordError::Kind::InUse));
        EXPECT_NE(inEnglish(refused.error()).find(std::to_string(child.processId())),
                  std::string::npos)
            << inEnglish(refused.error());
        // However long the lesson has run, its live holder keeps it.
        ageLockFile(datNr);
        EXPECT_TRUE(running(*record, datNr));
        expectRefused(record->LockLesson(datNr), RecordError::Kind::InUse);

        child.kill(); // SIGKILL: the child has no chance to remove its lock file
        ASSERT_TRUE(child.waitForFinished(5000));
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit);
        ASSERT_TRUE(QFile::exists(lockFile(datNr)));

        if (c.takes) {
            const auto taken = record->LockLesson(datNr);
            EXPECT_TRUE(taken.ok()) << inEnglish(taken.error());
        } else {
            EXPECT_FALSE(running(*record, datNr));
        }
        EXPECT_FALSE(QFile::exists(lockFile(datNr)));
    }
}

// A window that removes the lock file of a dead holder holds a second lock file beside it while it
// does; killed at that moment, it leaves that one empty, which must not keep the lesson locked.
TEST_F(LessonLockTest, AnEmptyRemovalLockBesideADeadHoldersFileIsStale)
{
    QProcess child;
    child.start(QStringLiteral(TAVO_LESSON_LOCK_CHILD), {programDir(), QString::number(datNr)});
    ASSERT_TRUE(child.waitForStarted(5000));
    ASSERT_TRUE(child.waitForReadyRead(10000)) << child.readAllStandardError().toStdString();
    child.kill();
    ASSERT_TRUE(child.waitForFinished(5000));
    ASSERT_TRUE(QFile::exists(lockFile(datNr)));

    QFile removal(lockFile(datNr) + QStringLiteral(".rmlock"));
    ASSERT_TRUE(removal.open(QIODevice::WriteOnly));
    ASSERT_TRUE(removal.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-1),
                                    QFileDevice::FileModificationTime));
    removal.close();

    const auto taken = record->LockLesson(datNr);
    EXPECT_TRUE(taken.ok()) << inEnglish(taken.error());
    EXPECT_FALSE(removal.exists());
}

// A taker killed between making its lock file and writing its name into it leaves an empty file.
// It holds the lesson only while a taker still holds the system's lock on the file.
TEST_F(LessonLockTest, AnEmptyLockFileIsStaleUnlessATakerHoldsIt)
{
    ASSERT_TRUE(QDir().mkpath(scoreFile(QStringLiteral("NetDir"))));
    QFile leftover(lockFile(datNr));
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));

    ASSERT_EQ(::flock(leftover.handle(), LOCK_EX | LOCK_NB), 0);
    EXPECT_TRUE(running(*record, datNr)) << "a taker between making and writing the file";
    expectRefused(record->LockLesson(datNr), RecordError::Kind::InUse);

    ASSERT_EQ(::flock(leftover.handle(), LOCK_UN), 0);
    leftover.close();
    EXPECT_FALSE(running(*record, datNr));
    const auto taken = record->LockLesson(datNr);
    EXPECT_TRUE(taken.ok()) << inEnglish(taken.error());
}

TEST_F(LessonLockTest, AControlFolderThatCannotBeWrittenIsReportedNotTakenForFree)
{
    const QString netDir = scoreFile(QStringLiteral("NetDir"));
    ASSERT_TRUE(QDir().mkpath(netDir));
    ASSERT_EQ(chmod(netDir.toLocal8Bit().constData(), 0555), 0);
    // An administrator may write to anything that only its mode protects: then make the folder
    // immutable instead.
    const bool immutable =
        QFileInfo(netDir).isWritable() &&
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), netDir}) == 0;
    const bool writable = QFileInfo(netDir).isWritable();
    const auto lock = record->LockLesson(datNr);
    const auto asked = record->IsLessonRunning(datNr);
    if (immutable)
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), netDir});
    chmod(netDir.toLocal8Bit().constData(), 0755);
    if (writable)
        GTEST_SKIP() << "this user can write to read-only folders";

    expectRefused(lock, RecordError::Kind::ReadOnly);
    ASSERT_FALSE(asked.ok());
    EXPECT_EQ(asked.error().kind, RecordError::Kind::ReadOnly) << inEnglish(asked.error());
}

} // namespace
