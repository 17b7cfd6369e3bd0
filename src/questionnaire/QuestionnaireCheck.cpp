/*
 * Loads a questionnaire file and checks its version line. Each failure is reported to the user
 * through the Prompter, using a text from the interface texts.
 */
#include "questionnaire/QuestionnaireCheck.h"

#include "languages/FileProblems.h"
#include "languages/InterfaceTexts.h"
#include "platform/Prompter.h"
#include "questionnaire/Questionnaire.h"

namespace {

constexpr int InvalidQuestionnaireSlot = 37;

const QString NotReadKey = QStringLiteral("TTavoForm.QuestionnaireNotRead.message");

} // namespace

bool ReadQuestionnaireFile(const QString& path, TQuestionnaire& questionnaire, Prompter& prompter,
                           const InterfaceTexts& texts)
{
    const FileResult read = questionnaire.LoadFromFile(path);
    if (read.ok())
        return true;
    prompter.showError(Prompter::ProgramCaption(), FileProblems::message(NotReadKey, read, texts));
    return false;
}

bool AcceptQuestionnaire(TQuestionnaire& questionnaire, Prompter& prompter,
                         const InterfaceTexts& texts)
{
    if (questionnaire.HasValidVersionLine())
        return true;
    prompter.showError(Prompter::ProgramCaption(), texts.slot(InvalidQuestionnaireSlot));
    // Clearing also drops the note of a NUL cut, so nothing of the rejected file remains.
    questionnaire.clear();
    return false;
}
