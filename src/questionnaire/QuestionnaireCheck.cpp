#include "questionnaire/QuestionnaireCheck.h"

#include "languages/InterfaceTexts.h"
#include "platform/Prompter.h"
#include "questionnaire/Questionnaire.h"

namespace {

constexpr int InvalidQuestionnaireSlot = 37;

} // namespace

bool AcceptQuestionnaire(TQuestionnaire& questionnaire, Prompter& prompter,
                         const InterfaceTexts& texts)
{
    if (questionnaire.HasValidVersionLine())
        return true;
    prompter.showError(Prompter::ProgramCaption(), texts.slot(InvalidQuestionnaireSlot));
    questionnaire.clear();
    return false;
}
