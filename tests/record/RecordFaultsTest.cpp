#include "Fixtures.h"
#include "RecordFixture.h"

#include <QFile>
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
        const QString name = QStringLiteral("test-") + path;
        {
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
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QStringList files()
    {
        return {QStringLiteral("Namen.DB"), QStringLiteral("Dat.DB"),
                QStringLiteral("SplStand.DB")};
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
    record->CloseTrainingRecord();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = QString::fromLatin1(c.file);
        for (const QString& name : files())
            QFile::remove(scoreFile(name));
        if (c.statements.isEmpty())
            Fixtures::writeFile(scoreFile(file),
                                QByteArray("Name;Datei\nAnna;Geography.tve\n").repeated(50));
        else
            onFile(scoreFile(file), c.statements);
        const QByteArray before = bytesOf(file);

        TTrainingRecord bad;
        const RecordStatus opened = bad.OpenTrainingRecord(programDir());
        ASSERT_FALSE(opened.ok());
        EXPECT_EQ(opened.error().kind, c.kind) << opened.error().text.toStdString();
        EXPECT_FALSE(opened.error().text.isEmpty());
        EXPECT_FALSE(bad.isOpen());
        EXPECT_EQ(bytesOf(file), before);
        EXPECT_FALSE(bad.FindOrAddLearner(QStringLiteral("a.tve"), QStringLiteral("Anna")).ok());
    }
}

TEST_F(RecordFaultsTest, AReadOnlyFileIsReportedAndNotWritten)
{
    const int nameNr = learner();
    record->CloseTrainingRecord();
    const QString path = scoreFile(QStringLiteral("Dat.DB"));
    ASSERT_EQ(chmod(path.toLocal8Bit().constData(), 0444), 0);
    // An administrator may write to anything that only its mode protects: then make the file
    // immutable instead.
    const bool immutable =
        QFile(path).open(QIODevice::Append) &&
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0;
    if (QFile(path).open(QIODevice::Append))
        GTEST_SKIP() << "this user can write to read-only files";
    const QByteArray before = bytesOf(QStringLiteral("Dat.DB"));

    TTrainingRecord readOnly;
    const RecordStatus opened = readOnly.OpenTrainingRecord(programDir());
    if (immutable)
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
    ASSERT_FALSE(opened.ok());
    EXPECT_EQ(opened.error().kind, RecordError::Kind::ReadOnly)
        << opened.error().text.toStdString();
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
        ASSERT_TRUE(query.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        ASSERT_TRUE(query.exec(QStringLiteral("UPDATE Dat SET Zeit = 1")));

        const RecordStatus saved = patient->SaveLessonProgress(datNr, {1, 0, 9});
        ASSERT_FALSE(saved.ok());
        EXPECT_EQ(saved.error().kind, RecordError::Kind::Locked)
            << saved.error().text.toStdString();
        const auto read = patient->ListLessons(nameNr);
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error().kind, RecordError::Kind::Locked);
        TTrainingRecord::Options quick;
        quick.busyTimeoutMs = 100;
        TTrainingRecord third(quick);
        EXPECT_EQ(third.OpenTrainingRecord(programDir()).error().kind, RecordError::Kind::Locked);
        ASSERT_TRUE(query.exec(QStringLiteral("ROLLBACK")));
    }
    QSqlDatabase::removeDatabase(name);

    ASSERT_TRUE(patient->SaveLessonProgress(datNr, {1, 0, 9}).ok());
    EXPECT_EQ(lesson(nameNr, datNr).Zeit, 9);
}

TEST_F(RecordFaultsTest, TwoAccessesWritingAtTheSameTimeBothSucceed)
{
    // Each access reads before it writes, as the test does; both run at once in two threads.
    constexpr int Answers = 150;
    const auto lessonOfOwnAccess = [this](const QString& learnerName,
                                          QList<RecordStatus>* failures) {
        TTrainingRecord own;
        if (!own.OpenTrainingRecord(programDir()).ok())
            return failures->append(RecordError{RecordError::Kind::CannotOpen, QString()});
        const auto keep = [&](const RecordStatus& status) {
            if (!status.ok())
                failures->append(status);
        };
        const auto found = own.FindOrAddLearner(QStringLiteral("Shared.tve"), learnerName);
        keep(found.status());
        const auto datNr = own.StartLesson(found.ok() ? found->NameNr : 0);
        keep(datNr.status());
        for (int k = 0; k < Answers && datNr.ok(); ++k) {
            keep(own.AddQuestionState(*datNr, k).status());
            keep(own.runInTransaction([&]() -> RecordStatus {
                const auto state = own.FindQuestionState(*datNr, k);
                if (!state.ok() || !state->has_value())
                    return state.ok() ? RecordError{RecordError::Kind::Missing, QString()}
                                      : state.error();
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
        ADD_FAILURE() << failure.error().text.toStdString();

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
