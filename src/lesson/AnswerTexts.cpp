#include "lesson/AnswerTexts.h"

#include "platform/Ansi.h"

namespace AnswerTexts {

QByteArray SolutionText(const Answers& answers)
{
    QByteArray text = '"' + answers[0];
    for (const int answer : {3, 2}) {
        if (!answers[answer].isEmpty())
            text += "\", \"" + answers[answer];
    }
    if (!answers[1].isEmpty())
        text += "\" or \"" + answers[1];
    return text + '"';
}

bool IsAccepted(const QByteArray& typed, const Answers& shown, bool caseSensitive)
{
    if (typed.isEmpty())
        return false;
    const QByteArray wanted = caseSensitive ? typed : Ansi::toLower(typed);
    for (const QByteArray& answer : shown) {
        if ((caseSensitive ? answer : Ansi::toLower(answer)) == wanted)
            return true;
    }
    return false;
}

} // namespace AnswerTexts
