#include "RecordFixture.h"
#include "lesson/TestPagesFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <random>

namespace {

constexpr int Questions = 8;

class LessonCrashTest : public RecordFixture {
protected:
    // Checks that every lesson of the record is consistent; returns the number of answers stored.
    int checkLessons()
    {
        int answers = 0;
        int unfinished = 0;
        const auto learners = record->ListLearners(LearnerOrder::NameNr);
        EXPECT_TRUE(learners.ok());
        for (const LearnerEntry& entry : *learners) {
            const auto lessons = record->ListLessons(entry.NameNr);
            EXPECT_TRUE(lessons.ok());
            for (const LessonRow& lesson : *lessons)
                answers += checkLesson(lesson, &unfinished);
        }
        EXPECT_LE(unfinished, 1);
        return answers;
    }

    int checkLesson(const LessonRow& lesson, int* unfinished)
    {
        SCOPED_TRACE(testing::Message() << "lesson " << lesson.DatNr);
        const auto states = record->ListQuestionStates(lesson.DatNr);
        EXPECT_TRUE(states.ok());
        QList<int> open;
        int mistakes = 0;
        for (const QuestionState& state : *states) {
            const int ungeloest = state.ungeloest.value_or(-2);
            if (ungeloest == -1) {
                ++mistakes;
                EXPECT_TRUE(state.Fehler.has_value());
                EXPECT_GE(state.Fehler.value_or(-1), 0);
                EXPECT_LT(state.Fehler.value_or(Questions), Questions);
            } else {
                EXPECT_GE(ungeloest, 0);
                EXPECT_LT(ungeloest, Questions);
                EXPECT_FALSE(open.contains(ungeloest));
                EXPECT_TRUE(!state.Fehler || *state.Fehler == ungeloest);
                open.append(ungeloest);
            }
        }
        // states = open states + F; A + open states = lesson size.
        EXPECT_EQ(states->size(), open.size() + lesson.F);
        EXPECT_EQ(mistakes, lesson.F);
        EXPECT_EQ(lesson.A + open.size(), Questions);
        if (lesson.fertig) {
            EXPECT_TRUE(open.isEmpty());
            EXPECT_EQ(lesson.Score, (lesson.A - lesson.F) * 100 / lesson.A);
        } else {
            ++*unfinished;
        }
        return lesson.A;
    }

    LessonRow lessonByKey(int datNr)
    {
        const auto learners = record->ListLearners(LearnerOrder::NameNr);
        for (const LearnerEntry& entry : *learners) {
            const auto lessons = record->ListLessons(entry.NameNr);
            for (const LessonRow& one : *lessons) {
                if (one.DatNr == datNr)
                    return one;
            }
        }
        ADD_FAILURE() << "lesson " << datNr << " is lost";
        return {};
    }
};

TEST_F(LessonCrashTest, AKilledLessonLeavesAConsistentRecordWithEveryCommittedAnswer)
{
    record->CloseTrainingRecord();
    const unsigned seed = std::random_device()();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    int lastAnswers = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        QProcess child;
        child.start(QStringLiteral(TAVO_LESSON_CRASH_CHILD),
                    {programDir(), QString::number(Questions), QString::number(random())});
        ASSERT_TRUE(child.waitForStarted(5000));
        // Killed while it opens the record, sets up a lesson or answers, at random.
        if (random() % 4 != 0) {
            ASSERT_TRUE(child.waitForReadyRead(5000)) << "exit code " << child.exitCode() << ": "
                                                      << child.readAllStandardError().toStdString();
        }
        QThread::usleep(random() % 30000);
        child.kill();
        ASSERT_TRUE(child.waitForFinished(5000));
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit)
            << child.readAllStandardError().toStdString();

        record = openRecord();
        ASSERT_TRUE(record->isOpen());
        lastAnswers = checkLessons();
        // What the child reported as committed is there.
        const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
        for (qsizetype i = lines.size() - 1; i >= 0; --i) {
            const QList<QByteArray> fields = lines[i].split(' ');
            if (fields.size() != 3)
                continue;
            const LessonRow stored = lessonByKey(fields[0].toInt());
            EXPECT_GE(stored.A, fields[1].toInt());
            EXPECT_GE(stored.F, fields[2].toInt());
            break;
        }
        record->CloseTrainingRecord();
    }
    // The child got far enough to answer: the checks above had something to check.
    EXPECT_GT(lastAnswers, 0);
}

// The first test on a new program folder makes the three files of the record in one commit over
// all of them. A kill inside that commit leaves pages of the new tables in one file and journals
// that undo them: the next start must undo them and make the record, not take it for a record
// whose files were partly lost.
TEST(LessonCrashOnANewRecord, AKillWhileTheRecordIsMadeLeavesARecordThatOpens)
{
    const unsigned seed = std::random_device()();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    int interrupted = 0;
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        QTemporaryDir folder;
        const QString programDir = folder.path() + QLatin1Char('/');
        QProcess child;
        child.start(QStringLiteral(TAVO_LESSON_CRASH_CHILD),
                    {programDir, QString::number(Questions), QString::number(random())});
        ASSERT_TRUE(child.waitForStarted(5000));
        QThread::usleep(random() % 60000);
        child.kill();
        ASSERT_TRUE(child.waitForFinished(5000));
        interrupted += QFileInfo::exists(programDir + QStringLiteral("Score/Dat.DB-journal"));

        TTrainingRecord record;
        const RecordStatus opened = record.OpenTrainingRecord(programDir);
        EXPECT_TRUE(opened.ok()) << inEnglish(opened.error());
        EXPECT_TRUE(record.ListLearners(LearnerOrder::NameNr).ok());
    }
    RecordProperty("interrupted commits", interrupted);
}

// A test window keeps its pages in a folder of its own. A program that is killed cannot remove
// its folders: the next test window removes them, and leaves those of windows that still run.
TEST(TestPagesOfAKilledProgram, GoWithTheNextTestWindowWhileThoseOfLiveWindowsStay)
{
    QTemporaryDir folder;
    const QString programDir = folder.path() + QLatin1Char('/');
    const QString tempDir = programDir + QStringLiteral("temp/");
    ASSERT_TRUE(QDir().mkpath(tempDir));
    const auto pageFolders = [&] {
        return QDir(tempDir).entryList({QStringLiteral("Test-*")}, QDir::Dirs);
    };
    QProcess child;
    child.start(
        QStringLiteral(TAVO_LESSON_CRASH_CHILD),
        {programDir, QString::number(Questions), QStringLiteral("7"), QStringLiteral("--hold")});
    ASSERT_TRUE(child.waitForStarted(5000));
    ASSERT_TRUE(child.waitForReadyRead(20000)) << child.readAllStandardError().toStdString();
    const QStringList childFolders = pageFolders();
    ASSERT_EQ(childFolders.size(), 1);
    const QString childFolder = tempDir + childFolders.first();

    TestPagesFolder ours(tempDir);
    ASSERT_TRUE(ours.isValid());
    EXPECT_TRUE(QFileInfo::exists(childFolder)) << "the folder of a running program is kept";

    child.kill();
    ASSERT_TRUE(child.waitForFinished(5000));
    ASSERT_TRUE(QFileInfo::exists(childFolder));
    QString nextPath;
    {
        TestPagesFolder next(tempDir);
        nextPath = next.path();
        EXPECT_FALSE(QFileInfo::exists(childFolder)) << "the killed program's folder is removed";
        EXPECT_TRUE(QFileInfo::exists(ours.path())) << "a live window's folder is kept";
    }
    EXPECT_FALSE(QFileInfo::exists(nextPath)) << "a window's folder goes when it closes";
    EXPECT_EQ(pageFolders(), QStringList{QFileInfo(ours.path().chopped(1)).fileName()});
}

} // namespace
