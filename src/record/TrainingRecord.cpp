/*
 * Opens the Score/ folder of a program folder through one RecordConnection and runs the
 * learner-entry operations on it. Every statement goes through run, which prepares it on the
 * connection and binds the values by position. changedRows, writeRows and insertRow build on run,
 * and write wraps a body between beginWrite and commitWrite, abandoning on failure.
 * RecordTransaction drives the same connection's beginWrite, commitWrite and abandonWrite, so the
 * operations called while it lives share its transaction. m_scoreDir is set only after a
 * successful open and is cleared on close, and netDir is derived from it.
 */
#include "record/TrainingRecord.h"

#include "record/RecordSchema.h"
#include "record/RecordText.h"

#include <QVariant>

// Default Options: a 5000 ms busy wait and no `now` function, so the local clock is used.
TTrainingRecord::TTrainingRecord() : TTrainingRecord(Options{}) {}

TTrainingRecord::TTrainingRecord(Options options) : m_options(std::move(options)) {}

TTrainingRecord::~TTrainingRecord() = default;

RecordStatus TTrainingRecord::OpenTrainingRecord(const QString& programDir)
{
    return open(programDir, RecordConnection::Access::CreateAndWrite);
}

RecordStatus TTrainingRecord::OpenTrainingRecordToRead(const QString& programDir)
{
    return open(programDir, RecordConnection::Access::ReadExisting);
}

RecordStatus TTrainingRecord::open(const QString& programDir, RecordConnection::Access access)
{
    // programDir is joined without a separator, so it must end with "/": "C:/Prog/" gives
    // "C:/Prog/Score/", while "C:/Prog" would give "C:/ProgScore/".
    const QString scoreDir = programDir + QStringLiteral("Score/");
    RecordStatus opened = m_connection.open(scoreDir, m_options.busyTimeoutMs, access);
    // The schema step runs only on an opened connection: write access creates what is missing,
    // read access only checks.
    if (opened.ok())
        opened = access == RecordConnection::Access::CreateAndWrite
                     ? RecordSchema::prepare(m_connection)
                     : RecordSchema::check(m_connection);
    // Any failure closes the connection and leaves m_scoreDir empty, so isOpen and netDir both
    // report a closed record.
    if (!opened.ok())
        CloseTrainingRecord();
    else
        m_scoreDir = scoreDir;
    return opened;
}

void TTrainingRecord::CloseTrainingRecord()
{
    m_connection.close();
    m_scoreDir.clear();
}

QString TTrainingRecord::netDir() const
{
    // For example, "C:/Prog/Score/" gives "C:/Prog/Score/NetDir/".
    return m_scoreDir.isEmpty() ? QString() : m_scoreDir + QStringLiteral("NetDir/");
}

QDateTime TTrainingRecord::now() const
{
    // An unset std::function tests false, so the local clock is the fallback.
    return m_options.now ? m_options.now() : QDateTime::currentDateTime();
}

RecordStatus TTrainingRecord::runInTransaction(const std::function<RecordStatus()>& body)
{
    return write(body);
}

RecordStatus TTrainingRecord::write(const std::function<RecordStatus()>& body)
{
    const RecordStatus begun = m_connection.beginWrite();
    // When the write cannot begin (locked or read-only files), body is never run.
    if (!begun.ok())
        return begun;
    const RecordStatus done = body();
    if (!done.ok()) {
        // The body's own error is handed to abandonWrite and returned unchanged to the caller.
        m_connection.abandonWrite(done.error());
        return done;
    }
    return m_connection.commitWrite();
}

RecordResult<QSqlQuery*> TTrainingRecord::run(const QString& sql, const QVariantList& values)
{
    auto prepared = m_connection.statement(sql);
    if (!prepared.ok())
        return prepared;
    QSqlQuery& query = **prepared;
    // Values bind in order: values[i] fills the i-th "?" of sql.
    for (qsizetype i = 0; i < values.size(); ++i)
        query.bindValue(int(i), values[i]);
    const RecordStatus ran = m_connection.run(query);
    if (!ran.ok())
        return ran.error();
    return &query;
}

RecordResult<int> TTrainingRecord::changedRows(const QString& sql, const QVariantList& values)
{
    const auto ran = run(sql, values);
    if (!ran.ok())
        return ran.error();
    // The count is read before finish releases the query.
    const int rows = (*ran)->numRowsAffected();
    (*ran)->finish();
    return rows;
}

RecordResult<int> TTrainingRecord::writeRows(const QString& sql, const QVariantList& values)
{
    // rows stays 0 when the statement fails, but then the error is returned instead of it.
    int rows = 0;
    const RecordStatus done = write([&]() -> RecordStatus {
        const auto changed = changedRows(sql, values);
        if (changed.ok())
            rows = *changed;
        return changed.status();
    });
    if (!done.ok())
        return done.error();
    return rows;
}

RecordResult<int> TTrainingRecord::insertRow(const QString& sql, const QVariantList& values)
{
    int key = 0;
    const RecordStatus done = write([&]() -> RecordStatus {
        const auto added = run(sql, values);
        if (!added.ok())
            return added.status();
        // The new row's key is taken from the query before it is finished.
        key = m_connection.insertedKey(**added);
        (*added)->finish();
        return {};
    });
    if (!done.ok())
        return done.error();
    return key;
}

RecordResult<LearnerLookup> TTrainingRecord::FindOrAddLearner(const QString& Datei,
                                                              const QString& Name)
{
    // Both values are normalised before the look-up and before the insert, so input that was cut
    // or had characters replaced by "?" still finds the row it created.
    const QString datei = RecordText::fieldText(Datei);
    const QString name = RecordText::fieldText(Name);
    const QString find =
        QStringLiteral("SELECT MIN(NameNr) FROM Namen WHERE Datei = ? AND Name = ?");
    const auto existing = [&]() -> RecordResult<QVariant> {
        const auto found = run(find, {datei, name});
        if (!found.ok())
            return found.error();
        QSqlQuery& query = **found;
        const QVariant key = query.next() ? query.value(0) : QVariant();
        query.finish();
        return key;
    };
    // A known learner is found by one read; a new one is added in a transaction that looks again
    // with the write lock held, so that two windows never add the same pair.
    const auto known = existing();
    if (!known.ok())
        return known.error();
    if (!known->isNull())
        return LearnerLookup{known->toInt(), false};
    LearnerLookup lookup;
    const RecordStatus done = write([&]() -> RecordStatus {
        const auto again = existing();
        if (!again.ok())
            return again.status();
        if (!again->isNull()) {
            lookup = {again->toInt(), false};
            return {};
        }
        // This insertRow runs inside the write that is already open, so the insert and the second
        // look-up commit together.
        const auto added = insertRow(
            QStringLiteral("INSERT INTO Namen (Name, Datei) VALUES (?, ?)"), {name, datei});
        if (added.ok())
            lookup = {*added, true};
        return added.status();
    });
    if (!done.ok())
        return done.error();
    return lookup;
}

RecordResult<QList<LearnerEntry>> TTrainingRecord::ListLearners(LearnerOrder order)
{
    // Keys and rows are read separately, so a learner deleted between the two reads is absent from
    // entries and skipped; the keys' order is kept.
    const auto ordered = LearnerKeys(order);
    if (!ordered.ok())
        return ordered.error();
    const auto entries = LearnersByKey(*ordered);
    if (!entries.ok())
        return entries.error();
    QList<LearnerEntry> learners;
    for (int NameNr : *ordered) {
        if (entries->contains(NameNr))
            learners.append(entries->value(NameNr));
    }
    return learners;
}

RecordResult<QStringList> TTrainingRecord::ListQuestionnaireFiles()
{
    const auto ran = run(QStringLiteral("SELECT DISTINCT Datei FROM Namen ORDER BY Datei"), {});
    if (!ran.ok())
        return ran.error();
    QSqlQuery& query = **ran;
    QStringList files;
    while (query.next())
        files.append(query.value(0).toString());
    query.finish();
    return files;
}

RecordStatus TTrainingRecord::DeleteLearner(int NameNr)
{
    // The learner's lessons with their states first, then the entry, all or nothing.
    return write([&]() -> RecordStatus {
        // The states must go first: their subquery finds the lessons through Dat, so once Dat rows
        // are deleted it would match nothing and leave the states behind.
        for (const QString& sql : {QStringLiteral("DELETE FROM SplStand WHERE DatNr IN "
                                                  "(SELECT DatNr FROM Dat WHERE NameNr = ?)"),
                                   QStringLiteral("DELETE FROM Dat WHERE NameNr = ?"),
                                   QStringLiteral("DELETE FROM Namen WHERE NameNr = ?")}) {
            // A NameNr with no rows deletes nothing and still succeeds.
            const auto deleted = changedRows(sql, {NameNr});
            if (!deleted.ok())
                return deleted.status();
        }
        return {};
    });
}

// Members are initialised in declaration order, which lets m_begun use m_connection and m_open use
// m_begun.
RecordTransaction::RecordTransaction(TTrainingRecord& record)
    : m_connection(record.m_connection)
    , m_begun(m_connection.beginWrite())
    , m_open(m_begun.ok())
{
}

RecordTransaction::~RecordTransaction()
{
    // This runs only for a transaction that began and was not committed; a failed begin leaves
    // nothing to abandon.
    if (m_open)
        m_connection.abandonWrite(RecordError::described(
            RecordError::Kind::Failed, QStringLiteral("TTrainingRecord.Abandoned.message")));
}

RecordStatus RecordTransaction::commit()
{
    // A repeated commit, or one after a failed begin, returns success or the begin failure without
    // touching the connection.
    if (!m_open)
        return m_begun.ok() ? RecordStatus() : m_begun;
    // Cleared before committing, so the destructor does not abandon even when commitWrite fails.
    m_open = false;
    return m_connection.commitWrite();
}
