// The lesson and question state operations of TTrainingRecord.

#include "record/RecordText.h"
#include "record/TrainingRecord.h"

#include <QVariant>

namespace {

// The column order must match the indexes 0 to 7 that lessonOf reads; changing one means changing
// the other.
const QString LessonColumns = QStringLiteral("DatNr, NameNr, Datum, Score, Zeit, A, F, fertig");

// Datum is parsed from its stored text, and any nonzero fertig counts as finished.
LessonRow lessonOf(const QSqlQuery& query)
{
    return LessonRow{query.value(0).toInt(),
                     query.value(1).toInt(),
                     RecordText::datumFromText(query.value(2).toString()),
                     query.value(3).toInt(),
                     query.value(4).toInt(),
                     query.value(5).toInt(),
                     query.value(6).toInt(),
                     query.value(7).toInt() != 0};
}

// The number becomes the message's only argument; for example, DatNr 42 gives "42".
RecordError missing(const QString& what, int number)
{
    return RecordError::described(RecordError::Kind::Missing, what, {QString::number(number)});
}

// A NULL column becomes an empty optional, so a missing Fehler stays distinct from a Fehler of 0.
std::optional<int> optionalInt(const QVariant& value)
{
    return value.isNull() ? std::nullopt : std::optional<int>(value.toInt());
}

} // namespace

// Rows come back in the query's own order, which the callers set with ORDER BY.
RecordResult<QList<LessonRow>> TTrainingRecord::lessons(const QString& sql,
                                                        const QVariantList& values)
{
    const auto ran = run(sql, values);
    if (!ran.ok())
        return ran.error();
    QSqlQuery& query = **ran;
    QList<LessonRow> found;
    while (query.next())
        found.append(lessonOf(query));
    query.finish();
    return found;
}

RecordResult<std::optional<LessonRow>> TTrainingRecord::FindUnfinishedLesson(int NameNr)
{
    // The unfinished lesson with the lowest DatNr is chosen; when there is none, the result is an
    // empty optional, not an error.
    const auto found = lessons(QStringLiteral("SELECT ") + LessonColumns +
                                   QStringLiteral(" FROM Dat WHERE NameNr = ? AND fertig = ? "
                                                  "ORDER BY DatNr"),
                               {NameNr, 0});
    if (!found.ok())
        return found.error();
    return found->isEmpty() ? std::nullopt : std::optional<LessonRow>(found->first());
}

RecordResult<LessonCounters> TTrainingRecord::ResumeLesson(int DatNr)
{
    LessonCounters counters;
    const RecordStatus done = write([&]() -> RecordStatus {
        // Datum is set to now before the counters are read, and both steps happen in one write.
        const auto renewed = changedRows(QStringLiteral("UPDATE Dat SET Datum = ? WHERE DatNr = ?"),
                                         {RecordText::datumText(now()), DatNr});
        if (!renewed.ok())
            return renewed.status();
        // Zero changed rows means no lesson has this DatNr; returning Missing inside the write
        // abandons it.
        if (*renewed == 0)
            return missing(QStringLiteral("TTrainingRecord.LessonGone.message"), DatNr);
        const auto read =
            run(QStringLiteral("SELECT A, F, Zeit FROM Dat WHERE DatNr = ?"), {DatNr});
        if (!read.ok())
            return read.status();
        QSqlQuery& query = **read;
        // Without a row, the counters stay at zero.
        if (query.next())
            counters = {query.value(0).toInt(), query.value(1).toInt(), query.value(2).toInt()};
        query.finish();
        return {};
    });
    if (!done.ok())
        return done.error();
    return counters;
}

RecordResult<int> TTrainingRecord::StartLesson(int NameNr)
{
    // A new lesson starts with zero counters, Score 0 and fertig 0, dated now; the result is the
    // new DatNr.
    return insertRow(QStringLiteral("INSERT INTO Dat (NameNr, Datum, Score, Zeit, A, F, fertig) "
                                    "VALUES (?, ?, 0, 0, 0, 0, ?)"),
                     {NameNr, RecordText::datumText(now()), 0});
}

RecordStatus TTrainingRecord::SaveLessonProgress(int DatNr, const LessonProgress& progress)
{
    QStringList assignments;
    QVariantList values;
    // Only the fields that are set are written. For example, A = 3 and Zeit = 90 give "UPDATE Dat
    // SET A = ?, Zeit = ? WHERE DatNr = ?" with the values 3, 90, DatNr.
    const auto assign = [&](const char* field, const std::optional<int>& value) {
        if (value) {
            assignments << QLatin1String(field) + QStringLiteral(" = ?");
            values << *value;
        }
    };
    assign("A", progress.A);
    assign("F", progress.F);
    assign("Zeit", progress.Zeit);
    // With nothing to set, no statement runs and the files are not touched.
    if (assignments.isEmpty())
        return {};
    // DatNr goes last to fill the final "?" of the WHERE clause.
    values << DatNr;
    const QString sql = QStringLiteral("UPDATE Dat SET ") + assignments.join(QStringLiteral(", ")) +
                        QStringLiteral(" WHERE DatNr = ?");
    return write([&]() { return changedRows(sql, values).status(); });
}

RecordStatus TTrainingRecord::FinishLesson(int DatNr, bool scored)
{
    // A lesson that ends without a solved question scores 0 rather than dividing by zero.
    const QString sql =
        scored ? QStringLiteral("UPDATE Dat SET fertig = ?, Score = CASE WHEN A > 0 THEN "
                                "(A - F) * 100 / A ELSE 0 END WHERE DatNr = ?")
               : QStringLiteral("UPDATE Dat SET fertig = ?, Score = 0 WHERE DatNr = ?");
    // A DatNr with no row changes nothing and still reports success.
    return write([&]() { return changedRows(sql, {1, DatNr}).status(); });
}

RecordResult<QList<LessonRow>> TTrainingRecord::ListLessons(int NameNr)
{
    return lessons(QStringLiteral("SELECT ") + LessonColumns +
                       QStringLiteral(" FROM Dat WHERE NameNr = ? ORDER BY DatNr"),
                   {NameNr});
}

RecordResult<QList<LessonRow>> TTrainingRecord::ListRepeatableLessons(int NameNr)
{
    // A lesson can be repeated when it has mistakes (F > 0) or no question solved yet (A = 0).
    return lessons(QStringLiteral("SELECT ") + LessonColumns +
                       QStringLiteral(" FROM Dat WHERE NameNr = ? AND ((F > 0) OR (A = 0)) "
                                      "ORDER BY DatNr"),
                   {NameNr});
}

RecordResult<QList<int>> TTrainingRecord::LessonKeys(int NameNr)
{
    return keys(QStringLiteral("SELECT DatNr FROM Dat WHERE NameNr = ? ORDER BY DatNr"), {NameNr});
}

RecordResult<QHash<int, LessonRow>> TTrainingRecord::LessonsByKey(const QList<int>& DatNrs)
{
    QHash<int, LessonRow> found;
    // A DatNr whose row has gone simply gets no entry in the hash.
    const RecordStatus read = readByKey(QStringLiteral("SELECT ") + LessonColumns +
                                            QStringLiteral(" FROM Dat WHERE DatNr IN "),
                                        DatNrs, [&](const QSqlQuery& query) {
                                            const LessonRow lesson = lessonOf(query);
                                            found.insert(lesson.DatNr, lesson);
                                        });
    if (!read.ok())
        return read.error();
    return found;
}

RecordStatus TTrainingRecord::DeleteLesson(int DatNr)
{
    // States are deleted before their lesson; a DatNr that does not exist deletes nothing and
    // succeeds.
    return write([&]() -> RecordStatus {
        const auto states =
            changedRows(QStringLiteral("DELETE FROM SplStand WHERE DatNr = ?"), {DatNr});
        if (!states.ok())
            return states.status();
        return changedRows(QStringLiteral("DELETE FROM Dat WHERE DatNr = ?"), {DatNr}).status();
    });
}

RecordResult<std::shared_ptr<LessonLock>> TTrainingRecord::LockLesson(int DatNr)
{
    // While closed, netDir is empty, so the lock is refused with notOpen instead.
    if (!isOpen())
        return RecordError::notOpen();
    return LessonLock::take(netDir(), DatNr);
}

RecordResult<bool> TTrainingRecord::IsLessonRunning(int DatNr)
{
    if (!isOpen())
        return RecordError::notOpen();
    return LessonLock::isHeld(netDir(), DatNr);
}

RecordResult<int> TTrainingRecord::AddQuestionState(int DatNr, int questionIndex)
{
    // An open state for the question; Fehler is left unset.
    return insertRow(QStringLiteral("INSERT INTO SplStand (DatNr, ungeloest) VALUES (?, ?)"),
                     {DatNr, questionIndex});
}

RecordResult<int> TTrainingRecord::CountQuestionStates(int DatNr)
{
    const auto ran = run(QStringLiteral("SELECT COUNT(*) FROM SplStand WHERE DatNr = ?"), {DatNr});
    if (!ran.ok())
        return ran.error();
    QSqlQuery& query = **ran;
    // COUNT always gives one row; the 0 covers a query with no row.
    const int count = query.next() ? query.value(0).toInt() : 0;
    query.finish();
    return count;
}

RecordResult<std::optional<int>> TTrainingRecord::FindQuestionState(int DatNr, int questionIndex)
{
    // MIN gives a single row that is NULL when nothing matches, and optionalInt turns that NULL
    // into an empty result; when several states match, the lowest SpielStandNr wins.
    const auto ran = run(QStringLiteral("SELECT MIN(SpielStandNr) FROM SplStand "
                                        "WHERE DatNr = ? AND ungeloest = ?"),
                         {DatNr, questionIndex});
    if (!ran.ok())
        return ran.error();
    QSqlQuery& query = **ran;
    const std::optional<int> key = query.next() ? optionalInt(query.value(0)) : std::nullopt;
    query.finish();
    return key;
}

RecordStatus TTrainingRecord::MarkQuestionWrong(int SpielStandNr, int questionIndex)
{
    return write([&]() {
        // Only Fehler is set and ungeloest is left as it is, so the state stays open; a later
        // SolveQuestionState with the same index turns it into a mistake record.
        return changedRows(QStringLiteral("UPDATE SplStand SET Fehler = ? WHERE SpielStandNr = ?"),
                           {questionIndex, SpielStandNr})
            .status();
    });
}

RecordStatus TTrainingRecord::DeleteQuestionState(int SpielStandNr)
{
    return write([&]() {
        return changedRows(QStringLiteral("DELETE FROM SplStand WHERE SpielStandNr = ?"),
                           {SpielStandNr})
            .status();
    });
}

RecordResult<SolveOutcome> TTrainingRecord::SolveQuestionState(int SpielStandNr, int questionIndex)
{
    SolveOutcome outcome = SolveOutcome::Removed;
    const RecordStatus done = write([&]() -> RecordStatus {
        // Answered wrongly before: the state stays as a mistake record. An empty Fehler never
        // equals the index.
        const auto kept = changedRows(QStringLiteral("UPDATE SplStand SET ungeloest = -1 "
                                                     "WHERE SpielStandNr = ? AND Fehler = ?"),
                                      {SpielStandNr, questionIndex});
        if (!kept.ok())
            return kept.status();
        // For example, a state with Fehler 5 solved with index 5 changes one row and becomes a
        // mistake record.
        if (*kept > 0) {
            outcome = SolveOutcome::Mistake;
            return {};
        }
        // Not wrong before, so the state is deleted; a SpielStandNr that is already gone gives
        // Missing and undoes the write.
        const auto deleted = changedRows(
            QStringLiteral("DELETE FROM SplStand WHERE SpielStandNr = ?"), {SpielStandNr});
        if (!deleted.ok())
            return deleted.status();
        if (*deleted == 0)
            return missing(QStringLiteral("TTrainingRecord.StateGone.message"), SpielStandNr);
        return {};
    });
    if (!done.ok())
        return done.error();
    return outcome;
}

RecordResult<int> TTrainingRecord::ExpireUnsolvedStates(int DatNr)
{
    // The right-hand sides read the row as it was, so Fehler gets the open index.
    return writeRows(QStringLiteral("UPDATE SplStand SET Fehler = ungeloest, ungeloest = -1 "
                                    "WHERE DatNr = ? AND ungeloest <> -1"),
                     {DatNr});
}

RecordResult<int> TTrainingRecord::CopyMistakes(int sourceDatNr, int targetDatNr)
{
    // The target DatNr comes first for the "SELECT ?", then the source. Each Fehler becomes the
    // ungeloest of a new open state: source Fehler 4, NULL, 9 gives two states, 4 then 9, and
    // returns 2.
    return writeRows(
        QStringLiteral("INSERT INTO SplStand (DatNr, ungeloest) SELECT ?, Fehler FROM SplStand "
                       "WHERE DatNr = ? AND Fehler IS NOT NULL ORDER BY SpielStandNr"),
        {targetDatNr, sourceDatNr});
}

RecordResult<QList<QuestionState>> TTrainingRecord::ListQuestionStates(int DatNr)
{
    const auto ran =
        run(QStringLiteral("SELECT SpielStandNr, DatNr, ungeloest, Fehler FROM SplStand "
                           "WHERE DatNr = ? ORDER BY SpielStandNr"),
            {DatNr});
    if (!ran.ok())
        return ran.error();
    QSqlQuery& query = **ran;
    QList<QuestionState> states;
    while (query.next())
        states.append({query.value(0).toInt(), query.value(1).toInt(), optionalInt(query.value(2)),
                       optionalInt(query.value(3))});
    query.finish();
    return states;
}
