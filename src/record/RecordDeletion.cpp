/*
 * Deletes what the exercise database window showed while holding a LessonLock on every lesson
 * concerned, so that no test window can take one up between the check and the delete. lockAll
 * takes the locks in the given order and returns either all of them or the first failure.
 * DeleteShownLearner deletes the shown lessons and then, if none are left, the learner entry, all
 * in one transaction.
 */
#include "record/RecordDeletion.h"

#include "record/TrainingRecord.h"

#include <vector>

namespace {

using Locks = std::vector<std::shared_ptr<LessonLock>>;

// Stops at the first lock that fails and returns its error. Locks taken before it stay only in the
// local vector, which is discarded.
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

RecordResult<LearnerOutcome> DeleteShownLearner(TTrainingRecord& record, int NameNr,
                                                const QList<int>& shownDatNrs)
{
    // `locks` lives until this function returns, so the locks cover the whole transaction,
    // including its commit.
    const auto locks = lockAll(record, shownDatNrs);
    if (!locks.ok())
        return locks.error();
    // The lambda sets this by reference. It is read only when the transaction succeeded.
    LearnerOutcome outcome = LearnerOutcome::Deleted;
    const RecordStatus done = record.runInTransaction([&]() -> RecordStatus {
        for (int DatNr : shownDatNrs) {
            const RecordStatus deleted = record.DeleteLesson(DatNr);
            if (!deleted.ok())
                return deleted;
        }
        // Read inside the transaction: no lesson can be begun between this look and the delete.
        const auto left = record.LessonKeys(NameNr);
        if (!left.ok())
            return left.status();
        if (!left->isEmpty()) {
            outcome = LearnerOutcome::EntryKeptForNewLessons;
            // Success here commits the deleted shown lessons but keeps the entry for the newer
            // lessons.
            return {};
        }
        return record.DeleteLearner(NameNr);
    });
    if (!done.ok())
        return done.error();
    return outcome;
}

RecordStatus DeleteShownLesson(TTrainingRecord& record, int DatNr)
{
    const auto locks = lockAll(record, {DatNr});
    if (!locks.ok())
        return locks.status();
    return record.DeleteLesson(DatNr);
}

} // namespace RecordDeletion
