#include "record/RecordConnection.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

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

// What a file of the training record holds, judged without SQLite: SQLite creates a file the
// moment it is asked to open or attach it, so looking through SQLite would change what it looks at.
enum class FileContent { Absent, Empty, Database, Other };

FileContent contentOf(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return FileContent::Absent;
    if (file.size() == 0)
        return FileContent::Empty;
    // Every SQLite 3 database begins with this header. A file that cannot be read is left to
    // SQLite, whose error says why.
    static const QByteArray header("SQLite format 3\0", 16);
    if (!file.open(QIODevice::ReadOnly))
        return FileContent::Database;
    return file.read(header.size()) == header ? FileContent::Database : FileContent::Other;
}

// A write that was cut short (the program was killed while it committed) leaves a journal beside
// its file, and the file may hold pages of the write: the first access rolls them back. Until then
// a file can look as if it held data that was never committed, so each file with a journal is
// read once, alone, before the files are judged.
void recoverInterruptedWrites(const QDir& folder, int busyTimeoutMs)
{
    static QAtomicInt counter;
    for (const char* file : {"Namen.DB", "Dat.DB", "SplStand.DB"}) {
        const QString path = folder.absoluteFilePath(QLatin1String(file));
        if (!QFileInfo(path).isFile() || !QFileInfo::exists(path + QStringLiteral("-journal")))
            continue;
        const QString name =
            QStringLiteral("TTrainingRecord-recovery-%1").arg(counter.fetchAndAddRelaxed(1));
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            database.setDatabaseName(path);
            database.setConnectOptions(
                QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
            if (database.open()) {
                QSqlQuery(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"), database);
                database.close();
            }
        }
        QSqlDatabase::removeDatabase(name);
    }
}

// The three files are made together and only together: a file made anew beside the others would
// hand out keys that their rows already use (a new learner 1 would inherit the lessons of the
// lost learner 1). So a record whose files are partly there is refused, and only a record without
// any data is created.
RecordStatus checkFilesBeforeOpening(const QDir& folder, RecordConnection::Access access)
{
    QStringList lacking;
    QStringList holdingData;
    for (const char* file : {"Namen.DB", "Dat.DB", "SplStand.DB"}) {
        const QString name = QLatin1String(file);
        switch (contentOf(folder.absoluteFilePath(name))) {
        case FileContent::Absent:
        case FileContent::Empty:
            lacking << name;
            break;
        case FileContent::Database:
            holdingData << name;
            break;
        case FileContent::Other:
            return RecordError::described(RecordError::Kind::NotADatabase,
                                          QStringLiteral("TTrainingRecord.NoDatabase.message"),
                                          {folder.absoluteFilePath(name)});
        }
    }
    if (lacking.isEmpty())
        return {};
    if (holdingData.isEmpty()) {
        if (access == RecordConnection::Access::CreateAndWrite)
            return {};
        return RecordError::described(RecordError::Kind::Absent,
                                      QStringLiteral("TTrainingRecord.NoRecord.message"),
                                      {folder.absolutePath()});
    }
    return RecordError::described(RecordError::Kind::Incomplete,
                                  QStringLiteral("TTrainingRecord.Incomplete.message"),
                                  {folder.absolutePath(), lacking.join(QStringLiteral(", ")),
                                   holdingData.join(QStringLiteral(", "))});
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

RecordStatus RecordConnection::open(const QString& scoreDir, int busyTimeoutMs, Access access)
{
    close();
    const QDir folder(scoreDir);
    const bool writing = access == Access::CreateAndWrite;
    if (!writing && !folder.exists())
        return RecordError::described(RecordError::Kind::Absent,
                                      QStringLiteral("TTrainingRecord.NoFolder.message"),
                                      {folder.absolutePath()});
    if (writing && !QDir().mkpath(folder.absolutePath()))
        return RecordError::described(RecordError::Kind::CannotOpen,
                                      QStringLiteral("TTrainingRecord.FolderNotMade.message"),
                                      {folder.absolutePath()});

    recoverInterruptedWrites(folder, busyTimeoutMs);
    const RecordStatus complete = checkFilesBeforeOpening(folder, access);
    if (!complete.ok())
        return complete;

    // SQLite opens a file that it cannot write to for reading alone and fails only at the first
    // write; the store reports it before anything else happens.
    for (const char* file : {"", "Namen.DB", "Dat.DB", "SplStand.DB"}) {
        const QFileInfo info(folder.absoluteFilePath(QLatin1String(file)));
        if (writing && info.exists() && !info.isWritable())
            return RecordError::described(RecordError::Kind::ReadOnly,
                                          QStringLiteral("TTrainingRecord.ReadOnly.message"),
                                          {info.absoluteFilePath()});
    }

    m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    m_database.setDatabaseName(folder.filePath(QStringLiteral("Namen.DB")));
    // A reading access opens every file, the attached ones too, without creating or writing it.
    m_database.setConnectOptions(
        QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1%2")
            .arg(busyTimeoutMs)
            .arg(writing ? QString() : QStringLiteral(";QSQLITE_OPEN_READONLY")));
    if (!m_database.open()) {
        const RecordError error = errorOf(m_database.lastError());
        close();
        return error;
    }
    // Qt's SQLite driver and the store share one engine library, so its handle serves the reads
    // that go straight to the engine.
    const QVariant handle = m_database.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") == 0)
        m_engine = *static_cast<sqlite3* const*>(handle.constData());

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
        if (!writing)
            break;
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
    for (sqlite3_stmt* statement : std::as_const(m_engineStatements))
        sqlite3_finalize(statement);
    m_engineStatements.clear();
    m_engine = nullptr;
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
        return RecordError::notOpen();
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
        return RecordError::notOpen();
    QSqlQuery query(m_database);
    if (!query.exec(sql))
        return errorOf(query.lastError());
    return {};
}

RecordResult<QVariant> RecordConnection::firstValue(const QString& sql)
{
    if (!isOpen())
        return RecordError::notOpen();
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    if (!query.exec(sql))
        return errorOf(query.lastError());
    return query.next() ? query.value(0) : QVariant();
}

RecordResult<sqlite3_stmt*> RecordConnection::engineStatement(const QString& sql)
{
    if (!isOpen() || !m_engine)
        return RecordError::notOpen();
    auto found = m_engineStatements.constFind(sql);
    if (found != m_engineStatements.constEnd())
        return *found;
    sqlite3_stmt* statement = nullptr;
    const QByteArray text = sql.toUtf8();
    const int code = sqlite3_prepare_v3(m_engine, text.constData(), int(text.size()),
                                        SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (code != SQLITE_OK) {
        sqlite3_finalize(statement);
        return engineError(code);
    }
    m_engineStatements.insert(sql, statement);
    return statement;
}

RecordError RecordConnection::engineError(int code) const
{
    return RecordError::inSystemWords(kindOfCode(code),
                                      QString::fromUtf8(sqlite3_errmsg(m_engine)));
}

RecordStatus RecordConnection::readRows(const QString& sql, const QVariantList& values,
                                        const std::function<void(const RecordRow&)>& take)
{
    const auto prepared = engineStatement(sql);
    if (!prepared.ok())
        return prepared.error();
    sqlite3_stmt* statement = *prepared;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QVariant& value = values[i];
        const int place = int(i) + 1;
        if (value.typeId() == QMetaType::QString) {
            const QByteArray text = value.toString().toUtf8();
            sqlite3_bind_text(statement, place, text.constData(), int(text.size()),
                              SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_int64(statement, place, value.toLongLong());
        }
    }
    const RecordRow row(statement);
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW)
        take(row);
    // Reset at once: a statement left in the middle of its rows keeps the files locked.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return code == SQLITE_DONE ? RecordStatus() : RecordStatus(engineError(code));
}

int RecordRow::integer(int column) const
{
    return sqlite3_column_int(m_statement, column);
}

QByteArrayView RecordRow::utf8(int column) const
{
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return QByteArrayView(bytes, sqlite3_column_bytes(m_statement, column));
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
    return RecordError::inSystemWords(numeric ? kindOfCode(code) : RecordError::Kind::Failed,
                                      error.text());
}
