/*
 * Holds the lessons of one learner entry as a list of DatNr keys set in load(). RowPages is handed
 * a reader that fetches the rows of given keys through the record's LessonsByKey. data() turns
 * each row into the text, check box and alignment of its column. reload() repeats load() for the
 * same entry, and clear() empties the grid but keeps the record.
 */
#include "record/LessonsModel.h"

#include "record/RecordGridLook.h"
#include "record/TrainingRecord.h"

LessonsModel::LessonsModel(QObject* parent)
    : RecordTableModel(Columns, parent)
    , m_rows([this](const QList<int>& keys) { return m_record->LessonsByKey(keys); })
{
}

RecordStatus LessonsModel::load(TTrainingRecord& record, int NameNr)
{
    beginResetModel();
    const RecordResult<QList<int>> keys =
        NameNr > 0 ? record.LessonKeys(NameNr) : RecordResult<QList<int>>(QList<int>());
    // A failed read leaves no record and no rows, so a later reload() reports the record as not
    // open instead of trying again.
    m_record = keys.ok() ? &record : nullptr;
    m_NameNr = NameNr;
    m_rows.setKeys(keys.ok() ? *keys : QList<int>());
    endResetModel();
    return keys.status();
}

RecordStatus LessonsModel::reload()
{
    if (!m_record)
        return RecordError::notOpen();
    return load(*m_record, m_NameNr);
}

void LessonsModel::clear()
{
    beginResetModel();
    // The record is kept: reload() after clear() loads NameNr 0, which gives no rows and succeeds.
    m_NameNr = 0;
    m_rows.setKeys({});
    endResetModel();
}

std::optional<int> LessonsModel::DatNrAt(int row) const
{
    return m_rows.keyAt(row);
}

int LessonsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.count();
}

QVariant LessonsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int column = index.column();
    // The key column takes its whole look from RecordGridLook; only its text comes from the row
    // below.
    if (column == NameNrColumn && role != Qt::DisplayRole)
        return RecordGridLook::keyColumn(role);
    if (role == Qt::TextAlignmentRole)
        return column == DatumColumn ? QVariant() : QVariant(int(Qt::AlignCenter));
    // Besides the text, only the check state of the Fertig column is answered; that column shows
    // no text, only Checked or Unchecked from the row's fertig flag.
    if (role != Qt::DisplayRole && !(role == Qt::CheckStateRole && column == FertigColumn))
        return {};
    const LessonRow* lesson = m_rows.row(index.row());
    if (!lesson)
        return {};
    switch (column) {
    case NameNrColumn:
        return lesson->NameNr;
    case DatumColumn:
        return m_datumFormat.text(lesson->Datum.date(), lesson->Datum.time());
    case ScoreColumn:
        return lesson->Score;
    case ZeitColumn:
        return lesson->Zeit;
    case AColumn:
        return lesson->A;
    case FColumn:
        return lesson->F;
    case FertigColumn:
        return role == Qt::CheckStateRole ? QVariant(lesson->fertig ? Qt::Checked : Qt::Unchecked)
                                          : QVariant();
    default:
        return {};
    }
}

QStringList LessonsModel::widestTexts(int column) const
{
    return column == DatumColumn ? m_datumFormat.widestCandidates() : QStringList();
}

void LessonsModel::localeChanged()
{
    m_datumFormat = DatumFormat(locale());
}

QVariant LessonsModel::titleLook(int column, int role) const
{
    return column == NameNrColumn ? RecordGridLook::keyColumnTitle(role) : QVariant();
}
