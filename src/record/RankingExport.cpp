/*
 * Turns ranked rows into encoded text lines: field() quotes one value when needed, line() joins a
 * row with commas and encodes it, and Lines() writes the header and then one line per row.
 */
#include "record/RankingExport.h"

#include "platform/Ansi.h"
#include "record/DatumFormat.h"
#include "record/RankingModel.h"

#include <QRegularExpression>

namespace RankingExport {

namespace {

QString field(const QString& text)
{
    static const QRegularExpression needsQuotes(QStringLiteral("[,\"\r\n]"));
    // A name such as Lee, Ann is written "Lee, Ann", and one holding a"b becomes "a""b"; other
    // values stay bare.
    if (!text.contains(needsQuotes))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QByteArray line(const QStringList& fields)
{
    QStringList quoted;
    for (const QString& text : fields)
        quoted << field(text);
    return Ansi::fromUnicode(quoted.join(QLatin1Char(',')));
}

} // namespace

QString ProposedFileName(const QString& boxText)
{
    constexpr int ExtensionLength = 4;
    // Test.txt gives Test; a text of three characters or fewer is kept whole.
    return boxText.size() < ExtensionLength ? boxText : boxText.chopped(ExtensionLength);
}

std::optional<LineFile::Lines> Lines(const RankedRows& rows, const QStringList& titles,
                                     const QLocale& locale,
                                     const std::function<bool(qsizetype done)>& goOn)
{
    constexpr qsizetype RowsBetweenReports = 500;
    LineFile::Lines lines{line({titles.value(RankingModel::RangColumn), QStringLiteral("Name"),
                                titles.value(RankingModel::ScoreColumn), QStringLiteral("Min"),
                                QStringLiteral("Sec"), titles.value(RankingModel::DatumColumn)})};
    lines.reserve(rows.size() + 1);
    const DatumFormat datumFormat(locale);
    for (const RankedRow& ranked : rows) {
        // done counts the rows written so far, the header excluded, so goOn hears 0, 500, 1000 and
        // so on, each time before that row is written; with no rows it is never called.
        const qsizetype done = lines.size() - 1;
        if (goOn && done % RowsBetweenReports == 0 && !goOn(done))
            return std::nullopt;
        lines.append(line({QString::number(ranked.Rang), ranked.Name, QString::number(ranked.Score),
                           QString::number(ranked.Min), QString::number(ranked.Sec),
                           datumFormat.text(ranked.Datum.date, ranked.Datum.time)}));
    }
    return lines;
}

} // namespace RankingExport
