#pragma once

#include "record/RecordResult.h"

#include <QString>

class InterfaceTexts;

// What the program says when the training record fails it, in the interface language: the
// store hands back what failed, and the words come from the interface text table.
namespace RecordProblems {

// The program's words for the error, then the system's own words for it.
QString describe(const RecordError& error, const InterfaceTexts& texts);

} // namespace RecordProblems
