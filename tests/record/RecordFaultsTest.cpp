/*
 * Spoils the Score files of a training record in chosen ways and checks how TTrainingRecord opens,
 * reads and writes them. Each fault must be reported with its RecordError kind and leave the
 * folder byte for byte as it was. Where files are replaced, the fixture's record is closed first.
 * files() fixes the order Namen.DB, Dat.DB, SplStand.DB that the case tables follow, and
 * scoreFolder() snapshots the whole folder for before-and-after comparison. The last tests hold
 * Dat.DB through a connection of the test's own, and run two accesses at once in two threads, to
 * check locking and concurrent writes.
 */
#include "Fixtures.h"
#include "RecordFixture.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <thread>

namespace {

class RecordFaultsTest : public RecordFixture {
protected:
    // Runs `statements` on the file through a connection of the test's own.
    static void onFile(const QString& path, const QStringList& statements)
    {
        // The connection name follows the path, so calls on different files never share a Qt
        // connection name.
        const QString name = QStringLiteral("test-") + path;
        {
            // The database and the query live in an inner scope, so both are gone before
            // removeDatabase, which Qt expects of a connection it removes.
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            database.setDatabaseName(path);
            ASSERT_TRUE(database.open());
            QSqlQuery query(database);
            for (const QString& sql : statements)
                ASSERT_TRUE(query.exec(sql)) << sql.toStdString();
        }
        QSqlDatabase::removeDatabase(name);
    }

    QByteArray bytesOf(const QString& name) const
    {
        QFile file(scoreFile(name));
        // A file that cannot be opened reads as empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QStringList files()
    {
        // This order is the one the three contents of each Case below follow.
        return {QStringLiteral("Namen.DB"), QStringLiteral("Dat.DB"),
                QStringLiteral("SplStand.DB")};
    }

    // The names and contents of everything in the Score folder.
    QMap<QString, QByteArray> scoreFolder() const
    {
        QMap<QString, QByteArray> contents;
        const QDir folder(programDir() + QStringLiteral("Score"));
        // Hidden and system entries are listed too, so any extra file an access leaves behind
        // shows up as a difference.
        for (const QString& name : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                    QDir::NoDotAndDotDot))
            contents.insert(name, bytesOf(name));
        return contents;
    }
};

TEST_F(RecordFaultsTest, AFileThatIsNoTrainingRecordIsReportedAndLeftAlone)
{
    struct Case {
        const char* what;
        const char* file;
        RecordError::Kind kind;
        QStringList statements; // run on a new file; empty: the file holds text
    };
    // Four spoiled files: text, a database without the table, a table without its columns, and a
    // complete table under user_version 2. Text is NotADatabase and the other three are
    // WrongLayout.
    const Case cases[] = {
        {"text instead of a database", "Dat.DB", RecordError::Kind::NotADatabase, {}},
        {"table missing",
         "SplStand.DB",
         RecordError::Kind::WrongLayout,
         {QStringLiteral("CREATE TABLE Other (x INTEGER)")}},
        {"column missing",
         "Namen.DB",
         RecordError::Kind::WrongLayout,
         {QStringLiteral("CREATE TABLE Namen (NameNr INTEGER PRIMARY KEY, Name VARCHAR(50))")}},
        {"newer format",
         "Dat.DB",
         RecordError::Kind::WrongLayout,
         {QStringLiteral("CREATE TABLE Dat (DatNr INTEGER PRIMARY KEY, NameNr INTEGER, Datum "
                         "CHAR(19), Score INTEGER, Zeit INTEGER, A INTEGER, F INTEGER, fertig "
                         "INTEGER)"),
          QStringLiteral("PRAGMA user_version = 2")}},
    };
    // Each case spoils one file of a complete record.
    record->CloseTrainingRecord();
    // The bytes of the three good files. They are written back at the start of each case so that
    // only one file is spoiled at a time.
    QMap<QString, QByteArray> complete;
    for (const QString& name : files())
        complete.insert(name, bytesOf(name));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = QString::fromLatin1(c.file);
        for (const QString& name : files())
            Fixtures::writeFile(scoreFile(name), complete[name]);
        // The spoiled file is removed first, so onFile builds its statements into a new database
        // rather than into the good one.
        QFile::remove(scoreFile(file));
        if (c.statements.isEmpty())
            Fixtures::writeFile(scoreFile(file),
                                QByteArray("Name;Datei\nAnna;Geography.tve\n").repeated(50));
        else
            onFile(scoreFile(file), c.statements);
        // The snapshot is taken once the fault is in place: neither open below may change it.
        const QMap<QString, QByteArray> before = scoreFolder();

        TTrainingRecord reader;
        // Opening to read and opening to write must both refuse, with the same kind.
        const RecordStatus read = reader.OpenTrainingRecordToRead(programDir());
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error().kind, c.kind) << inEnglish(read.error());
        EXPECT_EQ(scoreFolder(), before);

        TTrainingRecord bad;
        const RecordStatus opened = bad.OpenTrainingRecord(programDir());
        ASSERT_FALSE(opened.ok());
        EXPECT_EQ(opened.error().kind, c.kind) << inEnglish(opened.error());
        EXPECT_FALSE(inEnglish(opened.error()).empty());
        EXPECT_FALSE(bad.isOpen());
        EXPECT_EQ(scoreFolder(), before);
        // A refused open leaves the access closed, so a write through it fails too.
        EXPECT_FALSE(bad.FindOrAddLearner(QStringLiteral("a.tve"), QStringLiteral("Anna")).ok());
    }
}

TEST_F(RecordFaultsTest, APartlyPresentRecordIsRefusedAndNothingIsCreatedOrChanged)
{
    // Learner 1 owns a lesson: a Namen.DB made anew would give that lesson to the next new learner.
    lessonWithStates(learner(), {0, 1});
    record->CloseTrainingRecord();
    QMap<QString, QByteArray> complete;
    for (const QString& name : files())
        complete.insert(name, bytesOf(name));

    // Absent removes the file, Empty leaves it with no bytes, Data copies the good file and Text
    // writes a short text.
    enum Content { Absent, Empty, Data, Text };
    struct Case {
        const char* what;
        Content contents[3];                      // Namen.DB, Dat.DB, SplStand.DB
        std::optional<RecordError::Kind> refusal; // none: the record opens as a new one
    };
    const auto incomplete = RecordError::Kind::Incomplete;
    // Data in one file beside a file lacking it is Incomplete, and text decides the kind even
    // beside missing files. OpenTrainingRecord makes a new record only when no file has data.
    const Case cases[] = {
        {"Namen.DB missing", {Absent, Data, Data}, incomplete},
        {"Namen.DB empty", {Empty, Data, Data}, incomplete},
        {"Dat.DB missing", {Data, Absent, Data}, incomplete},
        {"Dat.DB empty", {Data, Empty, Data}, incomplete},
        {"SplStand.DB missing", {Data, Data, Absent}, incomplete},
        {"SplStand.DB empty", {Data, Data, Empty}, incomplete},
        {"Namen.DB alone", {Data, Absent, Empty}, incomplete},
        {"text beside missing files", {Absent, Text, Absent}, RecordError::Kind::NotADatabase},
        {"all empty", {Empty, Empty, Empty}, std::nullopt},
        {"none present", {Absent, Absent, Absent}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 3; ++i) {
            // Every file is removed and rewritten in each case, so nothing of one case lingers
            // into the next.
            const QString path = scoreFile(files()[i]);
            QFile::remove(path);
            if (c.contents[i] == Empty)
                Fixtures::writeFile(path, {});
            else if (c.contents[i] == Data)
                Fixtures::writeFile(path, complete[files()[i]]);
            else if (c.contents[i] == Text)
                Fixtures::writeFile(path, QByteArray("Name;Datei\nAnna;Geography.tve\n"));
        }
        const QMap<QString, QByteArray> before = scoreFolder();

        // Reading creates nothing: a record without data is no record.
        TTrainingRecord reader;
        const RecordStatus read = reader.OpenTrainingRecordToRead(programDir());
        ASSERT_FALSE(read.ok());
        // The cases that open as a new record have no refusal, and a reading access reports them
        // as Absent.
        EXPECT_EQ(read.error().kind, c.refusal.value_or(RecordError::Kind::Absent))
            << inEnglish(read.error());
        EXPECT_EQ(scoreFolder(), before);

        TTrainingRecord opened;
        const RecordStatus status = opened.OpenTrainingRecord(programDir());
        // A new record is empty: its first learner is new and has no lessons, and the folder then
        // holds exactly the three files, listed in QMap's sorted order.
        if (!c.refusal) {
            ASSERT_TRUE(status.ok()) << inEnglish(status.error());
            const auto first =
                opened.FindOrAddLearner(QStringLiteral("Geography.tve"), QStringLiteral("Ben"));
            ASSERT_TRUE(first.ok());
            EXPECT_TRUE(first->isNew);
            EXPECT_TRUE(opened.ListLessons(first->NameNr)->isEmpty());
            EXPECT_EQ(QStringList(scoreFolder().keys()),
                      (QStringList{QStringLiteral("Dat.DB"), QStringLiteral("Namen.DB"),
                                   QStringLiteral("SplStand.DB")}));
            continue;
        }
        ASSERT_FALSE(status.ok());
        EXPECT_EQ(status.error().kind, *c.refusal) << inEnglish(status.error());
        EXPECT_FALSE(opened.isOpen());
        EXPECT_EQ(scoreFolder(), before);
        // Only an Incomplete refusal carries the lists of files checked below.
        if (*c.refusal != incomplete)
            continue;
        // The message names the files that lack their data apart from those that hold some.
        const QStringList& named = status.error().arguments;
        // For {Data, Absent, Empty}, argument 1 must name Dat.DB and SplStand.DB, and argument 2
        // only Namen.DB.
        ASSERT_EQ(named.size(), 3) << inEnglish(status.error());
        for (int i = 0; i < 3; ++i) {
            const bool lacking = c.contents[i] == Absent || c.contents[i] == Empty;
            EXPECT_TRUE(named[lacking ? 1 : 2].contains(files()[i])) << inEnglish(status.error());
            EXPECT_FALSE(named[lacking ? 2 : 1].contains(files()[i])) << inEnglish(status.error());
        }
    }
}

TEST_F(RecordFaultsTest, ReadingAFolderWithoutARecordCreatesNothing)
{
    record->CloseTrainingRecord();
    // The Score folder itself goes, which checks that reading does not create it again.
    ASSERT_TRUE(QDir(programDir() + QStringLiteral("Score")).removeRecursively());
    TTrainingRecord reader;
    const RecordStatus read = reader.OpenTrainingRecordToRead(programDir());
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().kind, RecordError::Kind::Absent);
    EXPECT_FALSE(QFileInfo::exists(programDir() + QStringLiteral("Score")));
    // After its failed open the reader answers no query.
    EXPECT_FALSE(reader.ListQuestionnaireFiles().ok());
}

TEST_F(RecordFaultsTest, AReadingAccessSeesWhatOthersWriteAndWritesNothing)
{
    const int anna = learner();
    TTrainingRecord reader;
    // The reader opens while the fixture's record stays open for writing.
    ASSERT_TRUE(reader.OpenTrainingRecordToRead(programDir()).ok());
    EXPECT_EQ(reader.ListLearners(LearnerOrder::NameNr)->size(), 1);

    // Rows that the other access writes after the reader opened are seen on the reader's next
    // query.
    scoredLesson(QStringLiteral("Ben"), QStringLiteral("Geography.tve"), 80, 61);
    EXPECT_EQ(reader.ListLearners(LearnerOrder::NameNr)->size(), 2);
    EXPECT_EQ(reader.RankedResults(QStringLiteral("Geography.tve"))->size(), 1);

    const QMap<QString, QByteArray> before = scoreFolder();
    const auto added =
        reader.FindOrAddLearner(QStringLiteral("Geography.tve"), QStringLiteral("Carl"));
    ASSERT_FALSE(added.ok());
    // Writes through a reading access are refused as ReadOnly and change no byte of the folder.
    EXPECT_EQ(added.error().kind, RecordError::Kind::ReadOnly) << inEnglish(added.error());
    EXPECT_FALSE(reader.DeleteLearner(anna).ok());
    EXPECT_EQ(scoreFolder(), before);
    // The writer is not held up by the reader.
    EXPECT_TRUE(record->DeleteLearner(anna).ok());
    EXPECT_EQ(reader.ListLearners(LearnerOrder::NameNr)->size(), 1);
}

TEST_F(RecordFaultsTest, AReadOnlyFileIsReportedAndNotWritten)
{
    const int nameNr = learner();
    record->CloseTrainingRecord();
    const QString path = scoreFile(QStringLiteral("Dat.DB"));
    // Mode 0444 makes the file read-only for every user whom the mode binds.
    ASSERT_EQ(chmod(path.toLocal8Bit().constData(), 0444), 0);
    // An administrator may write to anything that only its mode protects: then make the file
    // immutable instead.
    const bool immutable =
        QFile(path).open(QIODevice::Append) &&
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0;
    // Still writable: neither the mode nor chattr held, so the fault cannot be made.
    if (QFile(path).open(QIODevice::Append))
        GTEST_SKIP() << "this user can write to read-only files";
    const QByteArray before = bytesOf(QStringLiteral("Dat.DB"));

    TTrainingRecord readOnly;
    const RecordStatus opened = readOnly.OpenTrainingRecord(programDir());
    // The flag comes off before any assertion, so a failing one does not leave the file immutable.
    if (immutable)
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
    ASSERT_FALSE(opened.ok());
    EXPECT_EQ(opened.error().kind, RecordError::Kind::ReadOnly) << inEnglish(opened.error());
    // The refused open must not touch the file's bytes.
    EXPECT_EQ(bytesOf(QStringLiteral("Dat.DB")), before);
    EXPECT_GT(nameNr, 0);
}

TEST_F(RecordFaultsTest, FilesLockedByAnotherAccessAreReportedAfterTheBusyTimeout)
{
    const int nameNr = learner();
    const int datNr = lessonWithStates(nameNr, {0});
    auto patient = openRecord(100);
    const QString name = QStringLiteral("locker");
    {
        QSqlDatabase locker = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        locker.setDatabaseName(scoreFile(QStringLiteral("Dat.DB")));
        ASSERT_TRUE(locker.open());
        QSqlQuery query(locker);
        // The test's own connection takes an exclusive transaction on Dat.DB and writes in it, so
        // the record's accesses meet the lock until the ROLLBACK.
        ASSERT_TRUE(query.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        ASSERT_TRUE(query.exec(QStringLiteral("UPDATE Dat SET Zeit = 1")));

        // A write and a read through patient must each give up after waiting and report Locked.
        const RecordStatus saved = patient->SaveLessonProgress(datNr, {1, 0, 9});
        ASSERT_FALSE(saved.ok());
        EXPECT_EQ(saved.error().kind, RecordError::Kind::Locked) << inEnglish(saved.error());
        const auto read = patient->ListLessons(nameNr);
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error().kind, RecordError::Kind::Locked);
        // A third access with a 100 ms busy timeout cannot even open the record while the lock
        // holds.
        TTrainingRecord::Options quick;
        quick.busyTimeoutMs = 100;
        TTrainingRecord third(quick);
        EXPECT_EQ(third.OpenTrainingRecord(programDir()).error().kind, RecordError::Kind::Locked);
        // The rollback throws away Zeit = 1, so the later check sees only patient's 9.
        ASSERT_TRUE(query.exec(QStringLiteral("ROLLBACK")));
    }
    QSqlDatabase::removeDatabase(name);

    // With the lock gone, the same save succeeds.
    ASSERT_TRUE(patient->SaveLessonProgress(datNr, {1, 0, 9}).ok());
    EXPECT_EQ(lesson(nameNr, datNr).Zeit, 9);
}

TEST_F(RecordFaultsTest, TwoAccessesWritingAtTheSameTimeBothSucceed)
{
    // Each access reads before it writes, as the test does; both run at once in two threads.
    constexpr int Answers = 150;
    // Each thread opens a TTrainingRecord of its own and appends failures only to its own list,
    // which the main thread reads after both joins.
    const auto lessonOfOwnAccess = [this](const QString& learnerName,
                                          QList<RecordStatus>* failures) {
        TTrainingRecord own;
        if (!own.OpenTrainingRecord(programDir()).ok())
            return failures->append(
                RecordError::inSystemWords(RecordError::Kind::CannotOpen, QString()));
        const auto keep = [&](const RecordStatus& status) {
            if (!status.ok())
                failures->append(status);
        };
        const auto found = own.FindOrAddLearner(QStringLiteral("Shared.tve"), learnerName);
        keep(found.status());
        // With no learner, StartLesson is given 0; the answer loop runs only if a lesson was
        // started.
        const auto datNr = own.StartLesson(found.ok() ? found->NameNr : 0);
        keep(datNr.status());
        for (int k = 0; k < Answers && datNr.ok(); ++k) {
            keep(own.AddQuestionState(*datNr, k).status());
            // Find, solve and save run in one transaction, reading before writing, so the two
            // threads' transactions contend for the same files.
            keep(own.runInTransaction([&]() -> RecordStatus {
                const auto state = own.FindQuestionState(*datNr, k);
                if (!state.ok() || !state->has_value())
                    return state.ok()
                               ? RecordError::inSystemWords(RecordError::Kind::Missing, QString())
                               : state.error();
                // The state has no wrong answer, so solving removes it, and the counters then
                // record k + 1 answers.
                const auto solved = own.SolveQuestionState(**state, k);
                if (!solved.ok())
                    return solved.status();
                return own.SaveLessonProgress(*datNr, {k + 1, 0, k});
            }));
        }
    };
    QList<RecordStatus> first, second;
    std::thread one(lessonOfOwnAccess, QStringLiteral("One"), &first);
    std::thread two(lessonOfOwnAccess, QStringLiteral("Two"), &second);
    one.join();
    two.join();
    for (const RecordStatus& failure : first + second)
        ADD_FAILURE() << inEnglish(failure.error());

    // All writes of both threads must have landed: two learners, each with one lesson whose A
    // reached 150 and whose states were all removed.
    const auto learners = record->ListLearners(LearnerOrder::NameNr);
    ASSERT_EQ(learners->size(), 2);
    for (const LearnerEntry& entry : *learners) {
        const auto lessons = record->ListLessons(entry.NameNr);
        ASSERT_EQ(lessons->size(), 1);
        EXPECT_EQ(lessons->first().A, Answers);
        EXPECT_EQ(*record->CountQuestionStates(lessons->first().DatNr), 0);
    }
}

} // namespace
