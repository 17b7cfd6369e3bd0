/*
 * Reads a questionnaire's whole ranking into RankedRows in open(), so the grid works from memory
 * and the record is not touched again; close() empties it. data() builds each shown row from that
 * block and leaves every role but the text to look(), which colours, sizes and aligns by column
 * alone.
 */
#include "record/RankingModel.h"

#include "record/TrainingRecord.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>

RankingModel::RankingModel(QObject* parent) : RecordTableModel(Columns, parent) {}

RecordStatus RankingModel::open(TTrainingRecord& record, const QString& Datei)
{
    beginResetModel();
    RecordResult<RankedRows> ranking = record.RankedResults(Datei);
    // On failure both the file name and the rows are dropped, so hasRanking() turns false instead
    // of keeping the previous ranking.
    m_Datei = ranking.ok() ? std::optional<QString>(Datei) : std::nullopt;
    m_rows = ranking.ok() ? *ranking : RankedRows();
    endResetModel();
    return ranking.status();
}

void RankingModel::close()
{
    beginResetModel();
    m_Datei.reset();
    m_rows = RankedRows();
    endResetModel();
}

int RankingModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant RankingModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // Looks depend only on the column, so they are answered before the row is checked or built.
    if (role != Qt::DisplayRole)
        return look(index.column(), role);
    if (index.row() >= m_rows.size())
        return {};
    const RankedRow row = m_rows.at(index.row());
    switch (index.column()) {
    case RangColumn:
        return row.Rang;
    case NameColumn:
        return row.Name;
    case ScoreColumn:
        return row.Score;
    case MinColumn:
        return row.Min;
    case SecColumn:
        return row.Sec;
    case DatumColumn:
        return m_datumFormat.text(row.Datum.date, row.Datum.time);
    default:
        return {};
    }
}

QStringList RankingModel::widestTexts(int column) const
{
    switch (column) {
    case RangColumn:
        // The last rank equals the row count, so it is the widest number in the column: 1234 rows
        // give "1234".
        return {QString::number(m_rows.size())};
    case ScoreColumn:
        // 100 and 59 are taken as the widest score and seconds; the minutes column gives no
        // candidates.
        return {QStringLiteral("100")};
    case SecColumn:
        return {QStringLiteral("59")};
    case DatumColumn:
        return m_datumFormat.widestCandidates();
    default:
        return {};
    }
}

void RankingModel::localeChanged()
{
    m_datumFormat = DatumFormat(locale());
}

QVariant RankingModel::look(int column, int role) const
{
    static const QColor rangBackground(240, 202, 166);
    static const QColor nameBackground(192, 220, 192);
    static const QColor scoreBackground(240, 251, 255);
    switch (role) {
    case Qt::BackgroundRole:
        switch (column) {
        case RangColumn:
            return QBrush(rangBackground);
        case NameColumn:
        case DatumColumn:
            return QBrush(nameBackground);
        case ScoreColumn:
            return QBrush(scoreBackground);
        case MinColumn:
        case SecColumn:
            // The minutes and seconds take the application's tool tip colour, read from the
            // palette on each call rather than fixed.
            return QGuiApplication::palette().brush(QPalette::ToolTipBase);
        }
        break;
    case Qt::ForegroundRole:
        if (column == MinColumn || column == SecColumn)
            return QBrush(QColor(Qt::darkBlue));
        break;
    case Qt::FontRole:
        if (column == RangColumn || column == ScoreColumn)
            return largerFont(column == RangColumn);
        break;
    case Qt::TextAlignmentRole:
        if (column == DatumColumn)
            return int(Qt::AlignCenter);
        break;
    }
    return {};
}
