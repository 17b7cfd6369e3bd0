#pragma once

#include "record/RecordResult.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <functional>

struct sqlite3;
struct sqlite3_stmt;

// One row of a result read straight from the storage engine, without a QVariant per value: for
// reads of thousands of rows. Valid only while the function it is handed to runs.
class RecordRow {
public:
    explicit RecordRow(sqlite3_stmt* statement) : m_statement(statement) {}
    int integer(int column) const;
    // A text's bytes as the engine keeps them, in UTF-8.
    QByteArrayView utf8(int column) const;

private:
    sqlite3_stmt* m_statement;
};

// One access to the training record: a named Qt SQL connection of its own that opens Namen.DB
// and attaches Dat.DB and SplStand.DB, so that one transaction spans all three files. Everything
// that is particular to SQLite lies here and in RecordSchema; the store's operations use standard
// SQL through it, so another server needs new connection code, not a new store.
class RecordConnection {
public:
    // Whether opening may create what is missing and whether the access may write.
    enum class Access { CreateAndWrite, ReadExisting };

    RecordConnection();
    ~RecordConnection();
    RecordConnection(const RecordConnection&) = delete;
    RecordConnection& operator=(const RecordConnection&) = delete;

    // Opens the three files in `scoreDir` with the rollback journal, synchronous=FULL on every file
    // and a busy timeout. Where none of them holds data they are created; where some hold data and
    // another is missing or empty, nothing is opened or created (Incomplete). The tables are
    // RecordSchema's job.
    // ReadExisting creates nothing, neither folder nor file: a record without data is Absent, and
    // the access reads only.
    RecordStatus open(const QString& scoreDir, int busyTimeoutMs,
                      Access access = Access::CreateAndWrite);
    void close();
    bool isOpen() const { return m_database.isOpen(); }

    // The Qt SQL connection's name, unique to this access.
    const QString& name() const { return m_name; }

    // A statement prepared once for this connection and kept; bind its values and run() it.
    // A statement that was read from must be finish()ed, or it keeps the files locked.
    RecordResult<QSqlQuery*> statement(const QString& sql);
    RecordStatus run(QSqlQuery& query);
    // A statement run once, without values.
    RecordStatus execute(const QString& sql);
    RecordResult<QVariant> firstValue(const QString& sql);
    // Runs a reading statement with `values` bound and hands each row to `take`, in order. The
    // statement is prepared once for this connection and reset after its last row, so that it
    // keeps no file locked.
    RecordStatus readRows(const QString& sql, const QVariantList& values,
                          const std::function<void(const RecordRow&)>& take);

    // The key that the last INSERT assigned.
    int insertedKey(const QSqlQuery& query) const;

    // Write transactions, nested: only the outermost begins and commits. A failure inside makes
    // the outermost commit roll back and return that failure.
    RecordStatus beginWrite();
    RecordStatus commitWrite();
    void abandonWrite(const RecordError& why);
    bool inWrite() const { return m_depth > 0; }

    RecordError errorOf(const QSqlError& error) const;

private:
    void rollback();
    RecordResult<sqlite3_stmt*> engineStatement(const QString& sql);
    RecordError engineError(int code) const;

    QString m_name;
    QSqlDatabase m_database;
    QHash<QString, QSqlQuery> m_statements;
    sqlite3* m_engine = nullptr;
    QHash<QString, sqlite3_stmt*> m_engineStatements;
    int m_depth = 0;
    std::optional<RecordError> m_failure;
};
