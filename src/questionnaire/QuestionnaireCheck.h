#pragma once

class InterfaceTexts;
class Prompter;
class TQuestionnaire;

// The check of a loaded questionnaire before a test, a merge or a printout uses it: one without a
// valid version line is reported ("This is no valid questionnaire!", after the error beep) and
// emptied. Whether it passed.
bool AcceptQuestionnaire(TQuestionnaire& questionnaire, Prompter& prompter,
                         const InterfaceTexts& texts);
