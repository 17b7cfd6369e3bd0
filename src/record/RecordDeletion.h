#pragma once

#include "record/RecordResult.h"

class TTrainingRecord;

// Deleting from the exercise database window. A lesson that a test window runs must stay: the
// window would go on writing to rows that are gone. Each lesson concerned is locked for the time
// of the deletion, so that no test window can take it up between the check and the delete; one
// that is running already makes the whole deletion an InUse error, and nothing is deleted.
namespace RecordDeletion {

// The learner entry with all its lessons and their question states.
RecordStatus DeleteLearner(TTrainingRecord& record, int NameNr);
// The lesson with its question states.
RecordStatus DeleteLesson(TTrainingRecord& record, int DatNr);

} // namespace RecordDeletion
