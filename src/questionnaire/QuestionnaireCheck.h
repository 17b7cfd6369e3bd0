#pragma once

#include <QString>

class InterfaceTexts;
class Prompter;
class TQuestionnaire;

// Reads the file at `path` into `questionnaire` for a test, the composer or a merge. A file that
// cannot be read (missing, a folder, no permission, an input or output error) is reported with the
// system's reason after the error beep, and leaves the questionnaire empty. Whether it was read.
bool ReadQuestionnaireFile(const QString& path, TQuestionnaire& questionnaire, Prompter& prompter,
                           const InterfaceTexts& texts);

// The check of a loaded questionnaire before a test, a merge or a printout uses it: one without a
// valid version line is reported ("This is no valid questionnaire!", after the error beep) and
// emptied. Whether it passed.
bool AcceptQuestionnaire(TQuestionnaire& questionnaire, Prompter& prompter,
                         const InterfaceTexts& texts);
