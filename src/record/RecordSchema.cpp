#include "record/RecordSchema.h"

#include "record/RecordConnection.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

// Storage format of the training record (format version 1)
// =========================================================
//
// Three SQLite 3 files in the folder Score/ of the program folder, one table in each; the table
// has the name of its file without ".DB". The store opens Namen.DB and attaches the other two
// under the schema names "Dat" and "SplStand", so in sqlite3:
//     sqlite3 Score/Namen.DB "ATTACH 'Score/Dat.DB' AS Dat" "SELECT * FROM Dat.Dat"
// Each file has journal_mode DELETE (the rollback journal, which commits a transaction over
// several files atomically; never WAL), synchronous FULL, and PRAGMA user_version = 1.
//
// Namen.DB, table Namen: one row per learner entry (a learner name with a questionnaire file).
//     NameNr  INTEGER PRIMARY KEY AUTOINCREMENT   key; never used again after a deletion
//     Name    VARCHAR(50) NOT NULL   the learner's name
//     Datei   VARCHAR(50) NOT NULL   the questionnaire's file name without folder
//   Name and Datei hold Windows-1252 text as UTF-8, at most 50 characters; a character that
//   Windows-1252 cannot hold is stored as "?" (RecordText::fieldText). Compared case-sensitively.
//   Indexes: Name (Name), Datei (Datei), DateiName (Datei, Name).
//
// Dat.DB, table Dat: one row per lesson.
//     DatNr   INTEGER PRIMARY KEY AUTOINCREMENT
//     NameNr  INTEGER NOT NULL       the learner entry (Namen.NameNr)
//     Datum   CHAR(19) NOT NULL      local date and time of the start or last resumption,
//                                    "yyyy-MM-dd HH:mm:ss", so that it sorts as text
//     Score   INTEGER NOT NULL       per cent of a finished scored lesson, (A - F) * 100 / A;
//                                    0 for any other lesson
//     Zeit    INTEGER NOT NULL       seconds spent
//     A       INTEGER NOT NULL       questions solved
//     F       INTEGER NOT NULL       questions solved after a wrong answer
//     fertig  INTEGER NOT NULL       1 finished, 0 not
//   Values are not limited to 16 bits: a Zeit over 32,767 seconds is kept as it is.
//   Indexes: NameNr, Datum, Score, Zeit, ScoreZeit (Score, Zeit), fertig, and Rangliste
//   (NameNr, Score, Zeit, Datum), which answers the ranking of a questionnaire from the index
//   alone.
//
// SplStand.DB, table SplStand: one row per question state of a lesson.
//     SpielStandNr INTEGER PRIMARY KEY AUTOINCREMENT   creation order of the states
//     DatNr        INTEGER NOT NULL  the lesson (Dat.DatNr)
//     ungeloest    INTEGER           the question index while open; -1 once solved after a mistake
//     Fehler       INTEGER           NULL (empty), or the question index once answered wrongly
//   Indexes: DatNr, ungeloest, Fehler, and DatNrOffen (DatNr, ungeloest) for finding a state.
//
// The tables declare no foreign keys; the store deletes a lesson's states with the lesson and a
// learner's lessons with the learner. Because the keys of one file are used in the others, the
// three files are created together only: when one is missing or empty while another holds data,
// the store refuses to open (RecordError::Incomplete) and creates nothing.
//
// Score/NetDir/ is the record's shared control folder, made when first needed. It holds a lock
// file lesson-<DatNr>.lock (a QLockFile: process id, program and host of the holder) for each
// lesson that a window runs; one whose process no longer runs is stale and goes to the next taker.

namespace {

struct TableLayout {
    QString schema;
    QString table;
    QStringList columns;
    QStringList creation;
};

QList<TableLayout> layouts()
{
    return {
        {QStringLiteral("main"),
         QStringLiteral("Namen"),
         {QStringLiteral("NameNr"), QStringLiteral("Name"), QStringLiteral("Datei")},
         {QStringLiteral("CREATE TABLE main.Namen (NameNr INTEGER PRIMARY KEY AUTOINCREMENT, "
                         "Name VARCHAR(50) NOT NULL, Datei VARCHAR(50) NOT NULL)"),
          QStringLiteral("CREATE INDEX main.Name ON Namen (Name)"),
          QStringLiteral("CREATE INDEX main.Datei ON Namen (Datei)"),
          QStringLiteral("CREATE INDEX main.DateiName ON Namen (Datei, Name)")}},
        {QStringLiteral("Dat"),
         QStringLiteral("Dat"),
         {QStringLiteral("DatNr"), QStringLiteral("NameNr"), QStringLiteral("Datum"),
          QStringLiteral("Score"), QStringLiteral("Zeit"), QStringLiteral("A"), QStringLiteral("F"),
          QStringLiteral("fertig")},
         {QStringLiteral("CREATE TABLE Dat.Dat (DatNr INTEGER PRIMARY KEY AUTOINCREMENT, "
                         "NameNr INTEGER NOT NULL, Datum CHAR(19) NOT NULL, "
                         "Score INTEGER NOT NULL, Zeit INTEGER NOT NULL, A INTEGER NOT NULL, "
                         "F INTEGER NOT NULL, fertig INTEGER NOT NULL)"),
          QStringLiteral("CREATE INDEX Dat.NameNr ON Dat (NameNr)"),
          QStringLiteral("CREATE INDEX Dat.Datum ON Dat (Datum)"),
          QStringLiteral("CREATE INDEX Dat.Score ON Dat (Score)"),
          QStringLiteral("CREATE INDEX Dat.Zeit ON Dat (Zeit)"),
          QStringLiteral("CREATE INDEX Dat.ScoreZeit ON Dat (Score, Zeit)"),
          QStringLiteral("CREATE INDEX Dat.fertig ON Dat (fertig)"),
          QStringLiteral("CREATE INDEX Dat.Rangliste ON Dat (NameNr, Score, Zeit, Datum)")}},
        {QStringLiteral("SplStand"),
         QStringLiteral("SplStand"),
         {QStringLiteral("SpielStandNr"), QStringLiteral("DatNr"), QStringLiteral("ungeloest"),
          QStringLiteral("Fehler")},
         {QStringLiteral(
              "CREATE TABLE SplStand.SplStand (SpielStandNr INTEGER PRIMARY KEY "
              "AUTOINCREMENT, DatNr INTEGER NOT NULL, ungeloest INTEGER, Fehler INTEGER)"),
          QStringLiteral("CREATE INDEX SplStand.DatNr ON SplStand (DatNr)"),
          QStringLiteral("CREATE INDEX SplStand.ungeloest ON SplStand (ungeloest)"),
          QStringLiteral("CREATE INDEX SplStand.Fehler ON SplStand (Fehler)"),
          QStringLiteral("CREATE INDEX SplStand.DatNrOffen ON SplStand (DatNr, ungeloest)")}},
    };
}

RecordError layoutError(const TableLayout& layout, const QString& what, const QString& which)
{
    return RecordError::described(RecordError::Kind::WrongLayout, what,
                                  {layout.table + QStringLiteral(".DB"), which});
}

RecordStatus createTable(RecordConnection& connection, const TableLayout& layout)
{
    for (const QString& sql : layout.creation) {
        const RecordStatus created = connection.execute(sql);
        if (!created.ok())
            return created;
    }
    return connection.execute(QStringLiteral("PRAGMA %1.user_version = %2")
                                  .arg(layout.schema)
                                  .arg(RecordSchema::Version));
}

RecordStatus checkTable(RecordConnection& connection, const TableLayout& layout)
{
    const auto version =
        connection.firstValue(QStringLiteral("PRAGMA %1.user_version").arg(layout.schema));
    if (!version.ok())
        return version.status();
    if (version->toInt() > RecordSchema::Version)
        return layoutError(layout, QStringLiteral("TTrainingRecord.NewerFormat.message"),
                           QString::number(version->toInt()));

    auto info = connection.statement(
        QStringLiteral("PRAGMA %1.table_info(%2)").arg(layout.schema, layout.table));
    if (!info.ok())
        return info.status();
    QSqlQuery& query = **info;
    const RecordStatus ran = connection.run(query);
    if (!ran.ok())
        return ran;
    QStringList present;
    while (query.next())
        present << query.value(1).toString();
    query.finish();
    if (present.isEmpty())
        return layoutError(layout, QStringLiteral("TTrainingRecord.TableMissing.message"),
                           layout.table);
    for (const QString& column : layout.columns) {
        if (!present.contains(column))
            return layoutError(layout, QStringLiteral("TTrainingRecord.ColumnMissing.message"),
                               column);
    }
    return {};
}

RecordStatus prepareTable(RecordConnection& connection, const TableLayout& layout)
{
    const auto objects = connection.firstValue(
        QStringLiteral("SELECT COUNT(*) FROM %1.sqlite_master").arg(layout.schema));
    if (!objects.ok())
        return objects.status();
    return objects->toInt() == 0 ? createTable(connection, layout) : checkTable(connection, layout);
}

} // namespace

namespace RecordSchema {

RecordStatus prepare(RecordConnection& connection)
{
    // The write transaction also proves that every file can be written to and is not locked.
    const RecordStatus begun = connection.beginWrite();
    if (!begun.ok())
        return begun;
    for (const TableLayout& layout : layouts()) {
        const RecordStatus prepared = prepareTable(connection, layout);
        if (!prepared.ok()) {
            connection.abandonWrite(prepared.error());
            return prepared;
        }
    }
    return connection.commitWrite();
}

RecordStatus check(RecordConnection& connection)
{
    for (const TableLayout& layout : layouts()) {
        const RecordStatus checked = checkTable(connection, layout);
        if (!checked.ok())
            return checked;
    }
    return {};
}

} // namespace RecordSchema
