#include "record/RecordConnection.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QVariant>

namespace {

// SQLite's primary result codes that the store tells apart.
enum SqliteCode {
    Busy = 5,
    TableLocked = 6,
    ReadOnly = 8,
    Corrupt = 11,
    CannotOpen = 14,
    NotADatabase = 26,
};

QString nextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("TTrainingRecord-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

RecordError::Kind kindOfCode(int code)
{
    switch (code & 0xff) {
    case Busy:
    case TableLocked:
        return RecordError::Kind::Locked;
    case ReadOnly:
        return RecordError::Kind::ReadOnly;
    case Corrupt:
    case NotADatabase:
        return RecordError::Kind::NotADatabase;
    case CannotOpen:
        return RecordError::Kind::CannotOpen;
    default:
        return RecordError::Kind::Failed;
    }
}

} // namespace

RecordConnection::RecordConnection() : m_name(nextConnectionName()) {}

RecordConnection::~RecordConnection()
{
    close();
}

RecordStatus RecordConnection::open(const QString& scoreDir, int busyTimeoutMs)
{
    close();
    const QDir folder(scoreDir);
    if (!QDir().mkpath(folder.absolutePath()))
        return RecordError{
            RecordError::Kind::CannotOpen,
            QStringLiteral("Cannot create the folder %1").arg(folder.absolutePath())};

    // SQLite opens a file that it cannot write to for reading alone and fails only at the first
    // write; the store reports it before anything else happens.
    for (const char* file : {"", "Namen.DB", "Dat.DB", "SplStand.DB"}) {
        const QFileInfo info(folder.absoluteFilePath(QLatin1String(file)));
        if (info.exists() && !info.isWritable())
            return RecordError{RecordError::Kind::ReadOnly,
                               QStringLiteral("%1 is read-only").arg(info.absoluteFilePath())};
    }

    m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    m_database.setDatabaseName(folder.filePath(QStringLiteral("Namen.DB")));
    m_database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    if (!m_database.open()) {
        const RecordError error = errorOf(m_database.lastError());
        close();
        return error;
    }

    RecordStatus status;
    const auto step = [&](const QString& sql) {
        if (status.ok())
            status = execute(sql);
    };
    // Reads wait for a writer as long as writes do.
    step(QStringLiteral("PRAGMA busy_timeout = %1").arg(busyTimeoutMs));
    for (const char* file : {"Dat", "SplStand"}) {
        if (!status.ok())
            break;
        QSqlQuery attach(m_database);
        attach.prepare(QStringLiteral("ATTACH DATABASE ? AS %1").arg(QLatin1String(file)));
        attach.addBindValue(folder.filePath(QLatin1String(file) + QStringLiteral(".DB")));
        status = run(attach);
    }
    // A bare PRAGMA reaches the main file only: each file gets its own. The rollback journal
    // (not WAL) is what commits a transaction over several files atomically.
    for (const char* schema : {"main", "Dat", "SplStand"}) {
        step(QStringLiteral("PRAGMA %1.journal_mode = DELETE").arg(QLatin1String(schema)));
        step(QStringLiteral("PRAGMA %1.synchronous = FULL").arg(QLatin1String(schema)));
    }
    if (!status.ok())
        close();
    return status;
}

void RecordConnection::close()
{
    m_statements.clear();
    m_depth = 0;
    m_failure.reset();
    if (m_database.isValid()) {
        m_database.close();
        m_database = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
}

RecordResult<QSqlQuery*> RecordConnection::statement(const QString& sql)
{
    if (!isOpen())
        return RecordError{RecordError::Kind::NotOpen,
                           QStringLiteral("The training record is not open")};
    auto found = m_statements.find(sql);
    if (found == m_statements.end()) {
        QSqlQuery query(m_database);
        query.setForwardOnly(true);
        if (!query.prepare(sql))
            return errorOf(query.lastError());
        found = m_statements.insert(sql, query);
    }
    return &found.value();
}

RecordStatus RecordConnection::run(QSqlQuery& query)
{
    if (!query.exec()) {
        const RecordError error = errorOf(query.lastError());
        query.finish();
        return error;
    }
    return {};
}

RecordStatus RecordConnection::execute(const QString& sql)
{
    if (!isOpen())
        return RecordError{RecordError::Kind::NotOpen,
                           QStringLiteral("The training record is not open")};
    QSqlQuery query(m_database);
    if (!query.exec(sql))
        return errorOf(query.lastError());
    return {};
}

RecordResult<QVariant> RecordConnection::firstValue(const QString& sql)
{
    if (!isOpen())
        return RecordError{RecordError::Kind::NotOpen,
                           QStringLiteral("The training record is not open")};
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    if (!query.exec(sql))
        return errorOf(query.lastError());
    return query.next() ? query.value(0) : QVariant();
}

int RecordConnection::insertedKey(const QSqlQuery& query) const
{
    return query.lastInsertId().toInt();
}

RecordStatus RecordConnection::beginWrite()
{
    if (m_depth == 0) {
        // IMMEDIATE takes the write lock at once, waiting through the busy timeout; a deferred
        // transaction that reads first could fail at its first write without waiting.
        const RecordStatus begun = execute(QStringLiteral("BEGIN IMMEDIATE"));
        if (!begun.ok())
            return begun;
        m_failure.reset();
    }
    ++m_depth;
    return {};
}

RecordStatus RecordConnection::commitWrite()
{
    if (m_depth == 0)
        return {};
    if (--m_depth > 0)
        return m_failure ? RecordStatus(*m_failure) : RecordStatus();
    if (m_failure) {
        const RecordError failure = *m_failure;
        rollback();
        return failure;
    }
    const RecordStatus committed = execute(QStringLiteral("COMMIT"));
    if (!committed.ok())
        rollback();
    return committed;
}

void RecordConnection::abandonWrite(const RecordError& why)
{
    if (m_depth == 0)
        return;
    if (!m_failure)
        m_failure = why;
    if (--m_depth == 0)
        rollback();
}

void RecordConnection::rollback()
{
    for (QSqlQuery& query : m_statements)
        query.finish();
    // After some errors SQLite has rolled back already; then there is nothing left to undo.
    execute(QStringLiteral("ROLLBACK"));
    m_failure.reset();
}

RecordError RecordConnection::errorOf(const QSqlError& error) const
{
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric);
    return RecordError{numeric ? kindOfCode(code) : RecordError::Kind::Failed, error.text()};
}
