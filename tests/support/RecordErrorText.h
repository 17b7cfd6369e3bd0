#pragma once

#include "languages/InterfaceTexts.h"
#include "record/RecordProblems.h"

#include <string>

// The error as the English interface words it, for the message of a failing test.
inline std::string inEnglish(const RecordError& error)
{
    return RecordProblems::describe(error, InterfaceTexts()).toStdString();
}
