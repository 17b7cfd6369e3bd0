// The training record's operations against the bare SQLite C library doing the same work with the
// same settings, on files on disk (each commit waits for the disk, as it does for the user), call
// by call side by side: medians, 99th percentiles and the goals.
// Run from a folder on the disk to measure: the data lie in a temporary folder under the current
// one and are built once per run.

#include "BareSqlite.h"
#include "SideBySide.h"
#include "record/TrainingRecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

// With 100 files of 300 learners each the record holds 30,000 learner entries; buildRanking
// spreads lessons over them evenly, so a file gets about a hundredth of them, e.g. about 100 of
// 10,000 lessons, about 80 of them scored.
constexpr int Questionnaires = 100;
constexpr int LearnersPerQuestionnaire = 300;
// Entries are added file by file, so this file's learners are numbers 12,601 to 12,900.
const QString RankedFile = QStringLiteral("File42.tve");

// A record in a folder of its own, created by the store and filled through the bare library in
// one transaction.
struct BenchRecord {
    // The folder lies under the current one so that the timings meet the disk being measured;
    // QTemporaryDir removes it when the record is destroyed.
    QTemporaryDir folder{QDir::currentPath() + QStringLiteral("/record-bench-XXXXXX")};
    QString programDir() const { return folder.path() + QStringLiteral("/"); }
    QString scoreDir() const { return programDir() + QStringLiteral("Score/"); }

    BenchRecord()
    {
        // Opening through the store creates the record files with the store's own tables, which
        // the bare inserts then fill.
        TTrainingRecord creator;
        if (!creator.OpenTrainingRecord(programDir()).ok())
            std::abort();
    }

    void addLearners(BareSqlite& bare, int files, int perFile)
    {
        // Prepared once and stepped for each row; SQLITE_TRANSIENT has SQLite copy each text, so
        // the loop's short-lived byte arrays can go at once.
        sqlite3_stmt* insert = bare.prepare("INSERT INTO Namen (Name, Datei) VALUES (?, ?)");
        for (int file = 0; file < files; ++file) {
            const QByteArray datei = QStringLiteral("File%1.tve").arg(file).toUtf8();
            for (int learner = 0; learner < perFile; ++learner) {
                const QByteArray name = QStringLiteral("Learner %1").arg(learner).toUtf8();
                sqlite3_bind_text(insert, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
                sqlite3_bind_text(insert, 2, datei.constData(), int(datei.size()),
                                  SQLITE_TRANSIENT);
                bare.step(insert);
            }
        }
        sqlite3_finalize(insert);
    }
};

// Learner entries numbered 1.. in file order; `lessons` finished lessons spread over them, a fifth
// of them unscored.
std::unique_ptr<BenchRecord> buildRanking(int lessons)
{
    auto built = std::make_unique<BenchRecord>();
    BareSqlite bare(built->scoreDir());
    // A negative cache_size is in KiB, so this asks for about 400 MB of page cache to hold the
    // fill's pages.
    bare.exec(QStringLiteral("PRAGMA cache_size = -400000"));
    // One transaction for the whole fill, so the disk is waited for once rather than for each row.
    bare.exec(QStringLiteral("BEGIN"));
    built->addLearners(bare, Questionnaires, LearnersPerQuestionnaire);
    sqlite3_stmt* insert =
        bare.prepare("INSERT INTO Dat (NameNr, Datum, Score, Zeit, A, F, fertig) "
                     "VALUES (?, '2026-12-12 14:03:07', ?, ?, 20, ?, 1)");
    // A fixed seed builds the same lessons on every run, so runs can be compared.
    std::mt19937 random(7);
    for (int i = 0; i < lessons; ++i) {
        // One draw in five gives an unscored lesson (score 0, left out of the ranking); otherwise
        // a second draw gives 1 to 100.
        const int score = random() % 5 == 0 ? 0 : int(1 + random() % 100);
        // Any learner of any file, 1 to 30,000.
        sqlite3_bind_int(insert, 1,
                         int(1 + random() % (Questionnaires * LearnersPerQuestionnaire)));
        sqlite3_bind_int(insert, 2, score);
        sqlite3_bind_int(insert, 3, int(30 + random() % 3600));
        // Mistakes fall as the score rises: 100 gives 0, 42 gives 12, 0 gives 20.
        sqlite3_bind_int(insert, 4, 20 - score / 5);
        bare.step(insert);
    }
    sqlite3_finalize(insert);
    bare.exec(QStringLiteral("COMMIT"));
    return built;
}

// One lesson with 200 open states.
struct AnswerRecord {
    // Declared before the store, so the folder exists when the store opens it and is removed only
    // after the store is gone.
    BenchRecord files;
    TTrainingRecord store;
    int datNr = 0;
    QList<int> states;

    AnswerRecord()
    {
        if (!store.OpenTrainingRecord(files.programDir()).ok())
            std::abort();
        const int nameNr =
            store.FindOrAddLearner(QStringLiteral("a.tve"), QStringLiteral("Anna"))->NameNr;
        // The lesson and its 200 question states are added in one transaction; states[k] is the
        // state of question k.
        store.runInTransaction([&]() -> RecordStatus {
            datNr = *store.StartLesson(nameNr);
            for (int k = 0; k < 200; ++k)
                states.append(*store.AddQuestionState(datNr, k));
            return {};
        });
    }
};

void answerWrite()
{
    AnswerRecord record;
    BareSqlite bare(record.files.scoreDir());
    // All four statements are prepared outside the timed calls, so the baseline's time is only the
    // stepping.
    sqlite3_stmt* begin = bare.prepare("BEGIN IMMEDIATE");
    sqlite3_stmt* mark = bare.prepare("UPDATE SplStand SET Fehler = ? WHERE SpielStandNr = ?");
    sqlite3_stmt* save = bare.prepare("UPDATE Dat SET A = ?, F = ?, Zeit = ? WHERE DatNr = ?");
    sqlite3_stmt* commit = bare.prepare("COMMIT");
    int i = 0;
    SideBySide::compare(
        "answer write (two files, one transaction)", 100,
        [&] {
            // k runs from 0 to 199 and round again, so successive calls mark different states.
            const int k = i % 200;
            // Both writes commit together; a failed commit ends the benchmark.
            RecordTransaction answer(record.store);
            record.store.MarkQuestionWrong(record.states[k], k);
            record.store.SaveLessonProgress(record.datNr, {i % 200, i % 100, i});
            if (!answer.commit().ok())
                std::abort();
            // i advances only here, so the baseline call that follows writes the k of the next
            // program call.
            ++i;
        },
        [&] {
            const int k = i % 200;
            bare.step(begin);
            sqlite3_bind_int(mark, 1, k);
            sqlite3_bind_int(mark, 2, record.states[k]);
            bare.step(mark);
            sqlite3_bind_int(save, 1, i % 200);
            sqlite3_bind_int(save, 2, i % 100);
            sqlite3_bind_int(save, 3, i);
            sqlite3_bind_int(save, 4, record.datNr);
            bare.step(save);
            bare.step(commit);
        },
        0);
    for (sqlite3_stmt* statement : {begin, mark, save, commit})
        sqlite3_finalize(statement);
}

// One ranked row as the baseline builds it, rank and copied texts included, so the baseline, like
// the store, builds the rows it reads.
struct BareRankedRow {
    int rang, score, zeit;
    std::string name, datum;
};

// The whole ranking of one file, by the store and by the bare query over the same covering index.
void ranking(int lessons, int runs)
{
    // Each call builds its own folder, so the two sizes main asks for share no data.
    const std::unique_ptr<BenchRecord> files = buildRanking(lessons);
    TTrainingRecord store;
    if (!store.OpenTrainingRecord(files->programDir()).ok())
        std::abort();
    BareSqlite bare(files->scoreDir());
    // DatNr breaks ties of score and time, so the order is the same from run to run.
    sqlite3_stmt* query = bare.prepare("SELECT N.Name, D.Score, D.Zeit, D.Datum "
                                       "FROM Namen N INNER JOIN Dat D ON (N.NameNr = D.NameNr) "
                                       "WHERE (N.Datei = ?) AND (D.Score > 0) "
                                       "ORDER BY D.Score DESC, D.Zeit ASC, D.DatNr ASC");
    // Bound with SQLITE_STATIC, which does not copy, so these bytes must outlive every step; they
    // live until the function returns.
    const QByteArray datei = RankedFile.toUtf8();
    qsizetype storeRows = 0;
    std::size_t bareRows = 0;
    const QByteArray what = QStringLiteral("ranking, %L1 lessons").arg(lessons).toUtf8();
    SideBySide::compare(
        what.constData(), runs,
        [&] {
            const auto ranked = store.RankedResults(RankedFile);
            if (!ranked.ok())
                std::abort();
            // Kept for the row check after timing; DoNotOptimize keeps the result from being
            // optimised away.
            storeRows = ranked->size();
            benchmark::DoNotOptimize(ranked->size());
        },
        [&] {
            std::vector<BareRankedRow> ranked;
            sqlite3_bind_text(query, 1, datei.constData(), int(datei.size()), SQLITE_STATIC);
            while (sqlite3_step(query) == SQLITE_ROW) {
                // The rank is the row's place, from 1 upwards, so equal scores and times still get
                // different ranks; columns 0 to 3 are name, score, time and date.
                ranked.push_back({int(ranked.size()) + 1, sqlite3_column_int(query, 1),
                                  sqlite3_column_int(query, 2),
                                  reinterpret_cast<const char*>(sqlite3_column_text(query, 0)),
                                  reinterpret_cast<const char*>(sqlite3_column_text(query, 3))});
            }
            // Reset so that the next call runs the query from the start.
            sqlite3_reset(query);
            bareRows = ranked.size();
            benchmark::DoNotOptimize(ranked.data());
        },
        1.2);
    sqlite3_finalize(query);
    // A different count means the two did not rank the same lessons; it is printed, not fatal.
    if (std::size_t(storeRows) != bareRows)
        std::printf("  rows differ: %lld against %zu\n", qlonglong(storeRows), bareRows);
    std::printf("%-44s %lld rows\n", "", qlonglong(storeRows));
}

void learnerLookUp()
{
    auto record = std::make_unique<BenchRecord>();
    {
        BareSqlite filler(record->scoreDir());
        filler.exec(QStringLiteral("BEGIN"));
        record->addLearners(filler, 100, 1000);
        filler.exec(QStringLiteral("COMMIT"));
    }
    TTrainingRecord store;
    store.OpenTrainingRecord(record->programDir());
    BareSqlite bare(record->scoreDir());
    // MIN always returns one row, NULL when no entry matches, hence the type check below.
    sqlite3_stmt* find = bare.prepare("SELECT MIN(NameNr) FROM Namen WHERE Datei = ? AND Name = ?");
    int i = 0;
    SideBySide::compare(
        "learner look-up among 100,000", 2000,
        [&] {
            // 7 and 1000 share no factor, so over 1,000 calls each learner number comes up once; i
            // = 3 looks up Learner 21 in File3.tve. Every pair was added above, so a new entry
            // means the look-up missed.
            const auto found =
                store.FindOrAddLearner(QStringLiteral("File%1.tve").arg(i % 100),
                                       QStringLiteral("Learner %1").arg(i * 7 % 1000));
            if (!found.ok() || found->isNew)
                std::abort();
        },
        [&] {
            // The names are formatted inside the timed call, as the store's call pays for them
            // too.
            const QByteArray datei = QStringLiteral("File%1.tve").arg(i % 100).toUtf8();
            const QByteArray name = QStringLiteral("Learner %1").arg(i * 7 % 1000).toUtf8();
            sqlite3_bind_text(find, 1, datei.constData(), int(datei.size()), SQLITE_STATIC);
            sqlite3_bind_text(find, 2, name.constData(), int(name.size()), SQLITE_STATIC);
            if (sqlite3_step(find) != SQLITE_ROW || sqlite3_column_type(find, 0) == SQLITE_NULL)
                std::abort();
            sqlite3_reset(find);
            // i advances only in the baseline, so both calls of a run look up the same learner.
            ++i;
        },
        0);
    sqlite3_finalize(find);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    SideBySide::printHeader();
    // Each measurement builds its own record folder, so none sees another's writes.
    answerWrite();
    ranking(10'000, 200);
    ranking(1'000'000, 100);
    learnerLookUp();
    return 0;
}
