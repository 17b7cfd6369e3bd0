#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>

// The rows of the training record as the store hands them out. Field names are those of the
// tables (Namen, Dat, SplStand).

// One learner entry: a learner name with one questionnaire file.
struct LearnerEntry {
    int NameNr = 0;
    QString Name;
    QString Datei;
};

// The result of FindOrAddLearner.
struct LearnerLookup {
    int NameNr = 0;
    bool isNew = false;
};

// One lesson: one run through a questionnaire.
struct LessonRow {
    int DatNr = 0;
    int NameNr = 0;
    QDateTime Datum; // local time, to the second
    int Score = 0;
    int Zeit = 0; // seconds
    int A = 0;    // questions solved
    int F = 0;    // questions solved after a wrong answer
    bool fertig = false;
};

// The counters that ResumeLesson returns.
struct LessonCounters {
    int A = 0;
    int F = 0;
    int Zeit = 0;
};

// The counters that SaveLessonProgress writes: only those that are set.
struct LessonProgress {
    std::optional<int> A;
    std::optional<int> F;
    std::optional<int> Zeit;
};

// One question state of a lesson. An open state has ungeloest = the question index; a mistake
// record has ungeloest = -1 and Fehler = the question index.
struct QuestionState {
    int SpielStandNr = 0;
    int DatNr = 0;
    std::optional<int> ungeloest;
    std::optional<int> Fehler;
};

// What SolveQuestionState did to the state.
enum class SolveOutcome {
    Removed, // answered right at once: the state is deleted
    Mistake, // answered wrongly before: the state became a mistake record (the caller raises F)
};

// The fields ListLearners sorts by.
enum class LearnerOrder { Name, Datei, NameNr };

// Datum as the record keeps it: the local date and time to the second, without a time zone, so
// that a ranking of thousands of rows is shown without a time-zone look-up per row.
struct LocalDatum {
    QDate date;
    QTime time;
    bool operator==(const LocalDatum&) const = default;
};

// One row of the ranking of a questionnaire file.
struct RankedRow {
    int Rang = 0; // 1 for the best; equal rows still get successive numbers
    QString Name;
    int Score = 0;
    int Zeit = 0;
    LocalDatum Datum;
    int Min = 0; // Zeit div 60
    int Sec = 0; // Zeit mod 60
};
