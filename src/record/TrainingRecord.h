#pragma once

#include "record/LessonLock.h"
#include "record/RankedRows.h"
#include "record/RecordConnection.h"
#include "record/RecordResult.h"
#include "record/RecordTypes.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The training record: learner entries (Namen.DB), their lessons (Dat.DB) and the question states
// of each lesson (SplStand.DB). Every window that uses it holds its own TTrainingRecord, which is
// its own access to the shared files.
//
// Each operation is one transaction and returns its result or a RecordError; nothing is shown to
// the user from here. Several operations become one transaction inside a RecordTransaction (or
// runInTransaction): then none of them commits on its own, and a failure in any of them undoes
// all of them.
//
// Names and file names are kept as RecordText::fieldText gives them: Windows-1252 text cut to 50
// characters, both when written and when looked up.
class TTrainingRecord {
public:
    struct Options {
        // How long an operation waits for another access that holds the files.
        int busyTimeoutMs = 5000;
        // "Now" for Datum; the local clock unless a test sets another.
        std::function<QDateTime()> now;
    };

    TTrainingRecord();
    explicit TTrainingRecord(Options options);
    ~TTrainingRecord();
    TTrainingRecord(const TTrainingRecord&) = delete;
    TTrainingRecord& operator=(const TTrainingRecord&) = delete;

    // Opens Score/ in the program folder (a path ending with "/"), creating the folder, the files
    // and each missing table. A file that is not a training record is reported and left alone; so
    // is a record whose files are only partly there (Incomplete: one missing or empty while
    // another holds data), and then nothing is created.
    RecordStatus OpenTrainingRecord(const QString& programDir);
    // Opens the record of the program folder for reading, creating and changing nothing: a window
    // that only looks at the record leaves the files as they are. No record there is Absent.
    RecordStatus OpenTrainingRecordToRead(const QString& programDir);
    void CloseTrainingRecord();
    bool isOpen() const { return m_connection.isOpen(); }
    // The Qt SQL connection of this access, for diagnostics.
    const QString& connectionName() const { return m_connection.name(); }

    // Runs `body` as one transaction: committed when it returns success, undone otherwise.
    RecordStatus runInTransaction(const std::function<RecordStatus()>& body);

    // Learner entries.
    RecordResult<LearnerLookup> FindOrAddLearner(const QString& Datei, const QString& Name);
    RecordResult<QList<LearnerEntry>> ListLearners(LearnerOrder order);
    RecordResult<QStringList> ListQuestionnaireFiles();
    RecordStatus DeleteLearner(int NameNr);

    // Lessons.
    RecordResult<std::optional<LessonRow>> FindUnfinishedLesson(int NameNr);
    RecordResult<LessonCounters> ResumeLesson(int DatNr); // Missing when the lesson is gone
    RecordResult<int> StartLesson(int NameNr);
    RecordStatus SaveLessonProgress(int DatNr, const LessonProgress& progress);
    RecordStatus FinishLesson(int DatNr, bool scored);
    RecordResult<QList<LessonRow>> ListLessons(int NameNr);
    RecordResult<QList<LessonRow>> ListRepeatableLessons(int NameNr);
    RecordStatus DeleteLesson(int DatNr);
    // The lesson for this access alone, until the lock is destroyed; InUse while another window
    // of this or another process runs it. Taken by the window that runs the lesson.
    RecordResult<std::shared_ptr<LessonLock>> LockLesson(int DatNr);
    // Whether some window (of this process or another) runs the lesson now, so that it must not
    // be deleted.
    RecordResult<bool> IsLessonRunning(int DatNr);
    // The ranking of a questionnaire file, in one query that reads only indexes.
    RecordResult<RankedRows> RankedResults(const QString& Datei);

    // The windows' way through large tables: the keys of every row in the order shown, read at
    // once (a few bytes a row), and the rows themselves read by key for the part that is shown.
    // A key whose row has gone since (another window deleted it) is not in the answer.
    RecordResult<QList<int>> LearnerKeys(LearnerOrder order); // NameNr
    RecordResult<QHash<int, LearnerEntry>> LearnersByKey(const QList<int>& NameNrs);
    RecordResult<QList<int>> LessonKeys(int NameNr); // DatNr, in DatNr order
    RecordResult<QHash<int, LessonRow>> LessonsByKey(const QList<int>& DatNrs);

    // Question states.
    RecordResult<int> AddQuestionState(int DatNr, int questionIndex);
    RecordResult<int> CountQuestionStates(int DatNr);
    RecordResult<std::optional<int>> FindQuestionState(int DatNr, int questionIndex);
    RecordStatus MarkQuestionWrong(int SpielStandNr, int questionIndex);
    RecordResult<SolveOutcome> SolveQuestionState(int SpielStandNr, int questionIndex);
    // Removes one state without counting it: its question turned out to be empty.
    RecordStatus DeleteQuestionState(int SpielStandNr);
    RecordResult<int> ExpireUnsolvedStates(int DatNr);
    // Appends to `target` one open state for each state of `source` that carries a Fehler, in
    // the source's order; a state without Fehler has no question to copy and is skipped.
    // Returns how many states were appended.
    RecordResult<int> CopyMistakes(int sourceDatNr, int targetDatNr);
    // The states of a lesson in creation order (what the exercise database window and checks of
    // the record's consistency look at).
    RecordResult<QList<QuestionState>> ListQuestionStates(int DatNr);

private:
    friend class RecordTransaction;

    RecordStatus open(const QString& programDir, RecordConnection::Access access);
    QDateTime now() const;
    RecordResult<QSqlQuery*> run(const QString& sql, const QVariantList& values);
    RecordResult<int> changedRows(const QString& sql, const QVariantList& values);
    // One statement as a transaction of its own (or part of the open one): the rows it changed,
    // or the key of the row it inserted.
    RecordResult<int> writeRows(const QString& sql, const QVariantList& values);
    RecordResult<int> insertRow(const QString& sql, const QVariantList& values);
    RecordResult<QList<LessonRow>> lessons(const QString& sql, const QVariantList& values);
    RecordResult<QList<int>> keys(const QString& sql, const QVariantList& values);
    // Runs `selectWhereKeyIn` (ending in "IN ") for `keys` in groups and hands each row read to
    // `take`.
    RecordStatus readByKey(const QString& selectWhereKeyIn, const QList<int>& keys,
                           const std::function<void(const QSqlQuery&)>& take);
    // Runs `body` as one transaction of its own, or as part of the one that is open.
    RecordStatus write(const std::function<RecordStatus()>& body);

    // The shared control folder Score/NetDir/, which holds the lesson locks; empty while closed.
    QString netDir() const;

    Options m_options;
    RecordConnection m_connection;
    QString m_scoreDir;
};

// Groups operations of one TTrainingRecord into one transaction. Begun on construction; undone on
// destruction unless commit() succeeded. Inside another RecordTransaction it only joins that one.
class RecordTransaction {
public:
    explicit RecordTransaction(TTrainingRecord& record);
    ~RecordTransaction();
    RecordTransaction(const RecordTransaction&) = delete;
    RecordTransaction& operator=(const RecordTransaction&) = delete;

    // Whether the transaction could begin (the files may be locked or read-only).
    const RecordStatus& begun() const { return m_begun; }
    // Commits (the outermost only); returns the first failure of any operation inside instead.
    RecordStatus commit();

private:
    RecordConnection& m_connection;
    RecordStatus m_begun;
    bool m_open = false;
};
