#pragma once

#include "platform/FileResult.h"

#include <QString>

class InterfaceTexts;

// What the program says when a file or folder fails it, in the interface language: the file
// layer hands back what failed, and the words come from the interface text table.
namespace FileProblems {

// What went wrong, followed by the system's own words for it.
QString describe(const FileResult& failure, const InterfaceTexts& texts);

// The text of `leadKey` (which ends with a line break), the path of the file or folder, and on a
// line of its own what went wrong.
QString message(const QString& leadKey, const FileResult& failure, const InterfaceTexts& texts);

} // namespace FileProblems
