#include "record/RecordDeletion.h"

#include "record/TrainingRecord.h"

#include <vector>

namespace {

using Locks = std::vector<std::shared_ptr<LessonLock>>;

RecordResult<Locks> lockAll(TTrainingRecord& record, const QList<int>& DatNrs)
{
    Locks locks;
    locks.reserve(size_t(DatNrs.size()));
    for (int DatNr : DatNrs) {
        const auto lock = record.LockLesson(DatNr);
        if (!lock.ok())
            return lock.error();
        locks.push_back(*lock);
    }
    return locks;
}

} // namespace

namespace RecordDeletion {

RecordStatus DeleteLearner(TTrainingRecord& record, int NameNr)
{
    const auto lessons = record.LessonKeys(NameNr);
    if (!lessons.ok())
        return lessons.status();
    const auto locks = lockAll(record, *lessons);
    if (!locks.ok())
        return locks.status();
    return record.DeleteLearner(NameNr);
}

RecordStatus DeleteLesson(TTrainingRecord& record, int DatNr)
{
    const auto locks = lockAll(record, {DatNr});
    if (!locks.ok())
        return locks.status();
    return record.DeleteLesson(DatNr);
}

} // namespace RecordDeletion
