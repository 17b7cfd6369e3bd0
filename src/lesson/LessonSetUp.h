#pragma once

#include "lesson/TestEngine.h"
#include "record/LessonLock.h"
#include "record/RecordResult.h"
#include "record/RecordTypes.h"

#include <QList>
#include <QString>

#include <optional>

class InterfaceTexts;
class Prompter;
class TQuestionnaire;
class TTrainingRecord;

// The lesson choice dialog, as the lesson set-up asks it.
class LessonChoicePort {
public:
    struct Choice {
        std::optional<int> repeated; // DatNr of the lesson whose wrong answers are repeated
        bool all = false;            // every question, and every one answered wrongly before
    };
    virtual ~LessonChoicePort() = default;
    // Shows the learner entry's repeatable lessons, in DatNr order, modally. The lesson about to
    // start is not among them: picking none of them starts it with every question.
    virtual Choice chooseLesson(const QList<LessonRow>& repeatable) = 0;
};

// Who takes the test and which lesson it runs: a lesson left unfinished is continued; otherwise a
// new lesson asks every question, only the questions answered wrongly in one earlier lesson, or
// every question together with every one answered wrongly before.
struct LearnerLesson {
    QString learner;
    int NameNr = 0;
    int DatNr = 0;
    LessonPlan plan;
    bool continued = false;
    // The lesson is this window's until the lock is released: no other window, of this program
    // or of another copy of it, continues it meanwhile.
    std::shared_ptr<LessonLock> lock;
};

// `Datei` is the questionnaire's file name without folder. A record that cannot be used, and a
// lesson that runs in another window (RecordError::Kind::InUse), is reported through the
// Prompter, and there is no lesson.
RecordResult<LearnerLesson> SetUpLesson(TTrainingRecord& record, Prompter& prompter,
                                        LessonChoicePort& lessonChoice, const InterfaceTexts& texts,
                                        const QString& Datei, const TQuestionnaire& questionnaire);

// Opens the training record of the program folder for a test. A record that cannot be used (not a
// database, tables or columns missing, read-only, locked) is reported, and the test does not start.
bool OpenRecordForTest(TTrainingRecord& record, const QString& programDir, Prompter& prompter,
                       const InterfaceTexts& texts);

// The message for a training record that cannot be used, with the storage engine's detail.
QString RecordErrorMessage(const RecordError& error, const InterfaceTexts& texts);
