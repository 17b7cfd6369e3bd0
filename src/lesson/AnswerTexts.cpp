/*
 * Builds the quoted list of accepted answers, and compares a typed answer with the shown answers.
 */
#include "lesson/AnswerTexts.h"

#include "platform/Ansi.h"

namespace AnswerTexts {

QString SolutionText(const std::array<QString, 4>& answers)
{
    QString text = QLatin1Char('"') + answers[0];
    // D and C come before B; empty answers are left out, but A is always written.
    for (const int answer : {3, 2}) {
        if (!answers[answer].isEmpty())
            text += QStringLiteral("\", \"") + answers[answer];
    }
    if (!answers[1].isEmpty())
        text += QStringLiteral("\" or \"") + answers[1];
    return text + QLatin1Char('"');
}

bool IsAccepted(const QByteArray& typed, const Answers& shown, bool caseSensitive)
{
    // Empty input is refused even when a shown answer is empty.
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
