#pragma once

#include "record/RecordResult.h"

#include <QList>

class TTrainingRecord;

// Deleting what the exercise database window showed and the user confirmed. A lesson that a test
// window runs must stay: the window would go on writing to rows that are gone. Each lesson
// concerned is locked for the time of the deletion, so that no test window can take it up between
// the check and the delete; one that is running already makes the whole deletion an InUse error,
// and nothing is deleted.
namespace RecordDeletion {

enum class LearnerOutcome {
    Deleted,
    // Lessons were begun after the list was shown: the shown ones are deleted, while the new ones
    // and the learner entry they belong to stay.
    EntryKeptForNewLessons,
};

// The lessons `shownDatNrs` of the learner entry with their question states, and the entry itself
// unless it has other lessons by now; one transaction.
RecordResult<LearnerOutcome> DeleteShownLearner(TTrainingRecord& record, int NameNr,
                                                const QList<int>& shownDatNrs);
// The lesson with its question states.
RecordStatus DeleteShownLesson(TTrainingRecord& record, int DatNr);

} // namespace RecordDeletion
