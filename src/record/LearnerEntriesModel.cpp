/*
 * A table model of a training record's learners. load asks the record for the learner keys in one
 * order and hands them to m_rows, whose lambda fetches the entries for given keys through the
 * record. Sorting by a column loads again in that column's order, and reload repeats the last
 * load.
 */
#include "record/LearnerEntriesModel.h"

#include "record/RecordGridLook.h"
#include "record/TrainingRecord.h"

LearnerEntriesModel::LearnerEntriesModel(QObject* parent)
    : RecordTableModel(Columns, parent)
    , m_rows([this](const QList<int>& keys) { return m_record->LearnersByKey(keys); })
{
}

RecordStatus LearnerEntriesModel::load(TTrainingRecord& record, LearnerOrder order)
{
    beginResetModel();
    const RecordResult<QList<int>> keys = record.LearnerKeys(order);
    // A failed key query leaves the model empty and without a record, so reload then returns
    // notOpen.
    m_record = keys.ok() ? &record : nullptr;
    m_order = order;
    m_rows.setKeys(keys.ok() ? *keys : QList<int>());
    endResetModel();
    return keys.status();
}

RecordStatus LearnerEntriesModel::reload()
{
    if (!m_record)
        return RecordError::notOpen();
    return load(*m_record, m_order);
}

std::optional<int> LearnerEntriesModel::NameNrAt(int row) const
{
    return m_rows.keyAt(row);
}

int LearnerEntriesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.count();
}

QVariant LearnerEntriesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // The NameNr column takes its non-display roles from the shared key-column look, before the
    // display check turns them away.
    if (index.column() == NameNrColumn && role != Qt::DisplayRole)
        return RecordGridLook::keyColumn(role);
    if (role != Qt::DisplayRole)
        return {};
    const LearnerEntry* entry = m_rows.row(index.row());
    if (!entry)
        return {};
    switch (index.column()) {
    case NameColumn:
        return entry->Name;
    case DateiColumn:
        return entry->Datei;
    case NameNrColumn:
        return entry->NameNr;
    default:
        return {};
    }
}

void LearnerEntriesModel::sort(int column, Qt::SortOrder)
{
    if (m_record)
        load(*m_record, orderOf(column));
}

LearnerOrder LearnerEntriesModel::orderOf(int column)
{
    // Any column other than Name and Datei, NameNr included, sorts by NameNr.
    return column == NameColumn    ? LearnerOrder::Name
           : column == DateiColumn ? LearnerOrder::Datei
                                   : LearnerOrder::NameNr;
}

QVariant LearnerEntriesModel::titleLook(int column, int role) const
{
    return column == NameNrColumn ? RecordGridLook::keyColumnTitle(role) : QVariant();
}
