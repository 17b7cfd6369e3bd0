// The keyed reads of TTrainingRecord, through which windows show tables of any size.

#include "record/RecordText.h"
#include "record/TrainingRecord.h"

#include <QVariant>

namespace {

// Keys per statement: every statement binds exactly this many, the missing ones as a key that no
// row has, so that one prepared statement serves every group.
constexpr int KeysPerStatement = 100;
constexpr int NoKey = -1;

QString keyList()
{
    QStringList marks;
    marks.fill(QStringLiteral("?"), KeysPerStatement);
    return QStringLiteral("(") + marks.join(QLatin1Char(',')) + QStringLiteral(")");
}

} // namespace

RecordResult<QList<int>> TTrainingRecord::keys(const QString& sql, const QVariantList& values)
{
    const auto ran = run(sql, values);
    if (!ran.ok())
        return ran.error();
    QSqlQuery& query = **ran;
    QList<int> found;
    while (query.next())
        found.append(query.value(0).toInt());
    query.finish();
    return found;
}

RecordStatus TTrainingRecord::readByKey(const QString& selectWhereKeyIn, const QList<int>& keys,
                                        const std::function<void(const QSqlQuery&)>& take)
{
    static const QString marks = keyList();
    const QString sql = selectWhereKeyIn + marks;
    for (qsizetype first = 0; first < keys.size(); first += KeysPerStatement) {
        QVariantList values;
        values.reserve(KeysPerStatement);
        for (qsizetype i = first; i < first + KeysPerStatement; ++i)
            values.append(i < keys.size() ? keys[i] : NoKey);
        const auto ran = run(sql, values);
        if (!ran.ok())
            return ran.status();
        QSqlQuery& query = **ran;
        while (query.next())
            take(query);
        query.finish();
    }
    return {};
}

RecordResult<QList<int>> TTrainingRecord::LearnerKeys(LearnerOrder order)
{
    switch (order) {
    case LearnerOrder::Name:
        return keys(QStringLiteral("SELECT NameNr FROM Namen ORDER BY Name, NameNr"), {});
    case LearnerOrder::Datei:
        return keys(QStringLiteral("SELECT NameNr FROM Namen ORDER BY Datei, NameNr"), {});
    case LearnerOrder::NameNr:
        break;
    }
    return keys(QStringLiteral("SELECT NameNr FROM Namen ORDER BY NameNr"), {});
}

RecordResult<QHash<int, LearnerEntry>> TTrainingRecord::LearnersByKey(const QList<int>& NameNrs)
{
    QHash<int, LearnerEntry> found;
    const RecordStatus read = readByKey(
        QStringLiteral("SELECT NameNr, Name, Datei FROM Namen WHERE NameNr IN "), NameNrs,
        [&](const QSqlQuery& query) {
            const int NameNr = query.value(0).toInt();
            found.insert(NameNr, {NameNr, query.value(1).toString(), query.value(2).toString()});
        });
    if (!read.ok())
        return read.error();
    return found;
}

namespace {

// The ranking of one questionnaire file as the results table shows it: best score first, the
// shorter time first among equal scores, then the older lesson. Every column comes from the
// indexes DateiName and Rangliste, so the query never reads a table row.
const QString RankingQuery = QStringLiteral("SELECT N.Name, D.Score, D.Zeit, D.Datum "
                                            "FROM Namen N INNER JOIN Dat D "
                                            "ON (N.NameNr = D.NameNr) "
                                            "WHERE (N.Datei = ?) AND (D.Score > 0) "
                                            "ORDER BY D.Score DESC, D.Zeit ASC, D.DatNr ASC");

} // namespace

RecordResult<RankedRows> TTrainingRecord::RankedResults(const QString& Datei)
{
    RankedRows rows;
    const RecordStatus read = m_connection.readRows(
        RankingQuery, {RecordText::fieldText(Datei)}, [&rows](const RecordRow& found) {
            rows.append(found.utf8(0), found.integer(1), found.integer(2),
                        RecordText::localDatum(found.utf8(3)));
        });
    if (!read.ok())
        return read.error();
    return rows;
}
