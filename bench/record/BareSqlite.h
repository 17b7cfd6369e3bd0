#pragma once

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>

// The bare SQLite C library with the store's settings: Namen.DB opened, Dat.DB and SplStand.DB
// attached, rollback journal and synchronous=FULL on every file, the same busy timeout. The
// benchmarks' peer for each store operation.
class BareSqlite {
public:
    explicit BareSqlite(const QString& scoreDir)
    {
        check(sqlite3_open((scoreDir + QStringLiteral("Namen.DB")).toUtf8().constData(), &m_db));
        sqlite3_busy_timeout(m_db, 5000);
        exec(QStringLiteral("ATTACH DATABASE '%1Dat.DB' AS Dat").arg(scoreDir));
        exec(QStringLiteral("ATTACH DATABASE '%1SplStand.DB' AS SplStand").arg(scoreDir));
        for (const char* schema : {"main", "Dat", "SplStand"}) {
            exec(QStringLiteral("PRAGMA %1.journal_mode = DELETE").arg(QLatin1String(schema)));
            exec(QStringLiteral("PRAGMA %1.synchronous = FULL").arg(QLatin1String(schema)));
        }
    }
    ~BareSqlite() { sqlite3_close_v2(m_db); }
    BareSqlite(const BareSqlite&) = delete;
    BareSqlite& operator=(const BareSqlite&) = delete;

    void exec(const QString& sql)
    {
        char* message = nullptr;
        if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(sql), message);
            std::abort();
        }
    }

    sqlite3_stmt* prepare(const char* sql)
    {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr));
        return statement;
    }

    // Runs a statement that returns no rows and makes it ready for the next run.
    void step(sqlite3_stmt* statement)
    {
        if (sqlite3_step(statement) != SQLITE_DONE)
            check(SQLITE_ERROR);
        sqlite3_reset(statement);
    }

    sqlite3* handle() const { return m_db; }

private:
    void check(int code)
    {
        if (code != SQLITE_OK) {
            std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(m_db));
            std::abort();
        }
    }

    sqlite3* m_db = nullptr;
};
