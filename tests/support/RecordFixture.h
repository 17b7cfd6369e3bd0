#pragma once

#include "RecordErrorText.h"
#include "record/TrainingRecord.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// A training record in a fresh program folder, with a clock that the test sets.
class RecordFixture : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        record = openRecord();
        ASSERT_TRUE(record->isOpen());
    }

    QString programDir() const { return folder.path() + QStringLiteral("/"); }
    QString scoreFile(const QString& name) const
    {
        return programDir() + QStringLiteral("Score/") + name;
    }

    // A further access to the same files, as another window would hold.
    std::unique_ptr<TTrainingRecord> openRecord(int busyTimeoutMs = 5000)
    {
        TTrainingRecord::Options options;
        options.busyTimeoutMs = busyTimeoutMs;
        options.now = [this] {
            return clock;
        };
        auto opened = std::make_unique<TTrainingRecord>(options);
        const RecordStatus status = opened->OpenTrainingRecord(programDir());
        EXPECT_TRUE(status.ok()) << (status.ok() ? std::string() : inEnglish(status.error()));
        return opened;
    }

    int learner(const QString& name = QStringLiteral("Anna"),
                const QString& file = QStringLiteral("Geography.tve"))
    {
        const auto found = record->FindOrAddLearner(file, name);
        EXPECT_TRUE(found.ok());
        return found.ok() ? found->NameNr : 0;
    }

    // A finished lesson of `name` on `file` with the given score and time, scored when the score
    // is positive.
    int scoredLesson(const QString& name, const QString& file, int score, int zeit)
    {
        const int datNr = *record->StartLesson(learner(name, file));
        // (A - F) * 100 / A with A = 100 gives the score itself.
        EXPECT_TRUE(record->SaveLessonProgress(datNr, {100, 100 - score, zeit}).ok());
        EXPECT_TRUE(record->FinishLesson(datNr, score > 0).ok());
        return datNr;
    }

    // A new lesson of `nameNr` with one open state for each of `indexes`, in this order.
    int lessonWithStates(int nameNr, const QList<int>& indexes)
    {
        const auto lesson = record->StartLesson(nameNr);
        EXPECT_TRUE(lesson.ok());
        for (int index : indexes)
            EXPECT_TRUE(record->AddQuestionState(*lesson, index).ok());
        return *lesson;
    }

    // The states of a lesson as (ungeloest, Fehler) pairs, -2 standing for empty.
    QList<std::pair<int, int>> states(int datNr)
    {
        const auto listed = record->ListQuestionStates(datNr);
        EXPECT_TRUE(listed.ok());
        QList<std::pair<int, int>> pairs;
        for (const QuestionState& state : *listed)
            pairs.append({state.ungeloest.value_or(-2), state.Fehler.value_or(-2)});
        return pairs;
    }

    LessonRow lesson(int nameNr, int datNr)
    {
        const auto lessons = record->ListLessons(nameNr);
        EXPECT_TRUE(lessons.ok());
        for (const LessonRow& one : *lessons) {
            if (one.DatNr == datNr)
                return one;
        }
        ADD_FAILURE() << "no lesson " << datNr;
        return {};
    }

    // In memory where the system offers it: every commit waits for the disk, and the tests are
    // about what is committed, not about the disk.
    static QString folderTemplate()
    {
        const QString memory = QStringLiteral("/dev/shm");
        return QFileInfo(memory).isDir() && QFileInfo(memory).isWritable()
                   ? memory + QStringLiteral("/tavo-record-XXXXXX")
                   : QString();
    }

    QTemporaryDir folder{folderTemplate()};
    QDateTime clock{QDate(2026, 12, 12), QTime(14, 3, 7)};
    std::unique_ptr<TTrainingRecord> record;
};
