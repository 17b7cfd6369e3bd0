/*
 * Exchanges one answer named in a question's answer code with another non-empty answer line, and
 * rewrites the code so it still names the same texts. Both the answer line and the code entry to
 * move are drawn from RandomSource.
 */
#include "lesson/AnswerMixing.h"

#include "lesson/RandomSource.h"
#include "questionnaire/Questionnaire.h"

#include <QList>

#include <algorithm>

namespace AnswerMixing {

void MixAnswers(TQuestionnaire& questionnaire, int question, RandomSource& random)
{
    // Records count from 1, questions from 0.
    const int record = question + 1;
    const QByteArray code = questionnaire.GetField(record, TQuestionnaire::AnswerCode);
    if (code == "4" || code.isEmpty())
        return;
    QList<int> entries;
    for (const char c : code) {
        if (c < '0' || c > '9')
            return;
        entries.append(c - '0');
    }
    const QList<int> firstThree = entries.first(std::min<qsizetype>(entries.size(), 3));
    const auto answerLine = [&](int position) {
        return questionnaire.GetField(record, TQuestionnaire::AnswerA + position);
    };

    const int drawn = random.integer(3);
    if (firstThree.contains(drawn))
        return;
    int target = drawn;
    // From the drawn line downwards, the first line that is not empty and not among the first
    // three code entries.
    while (target >= 0 && (answerLine(target).isEmpty() || firstThree.contains(target)))
        --target;
    if (target < 0)
        return;

    const qsizetype moved = random.integer(int(entries.size()) - 1);
    const int from = entries[moved];
    if (from > 3)
        return;
    const QByteArray movedAnswer = answerLine(from);
    questionnaire.SetField(record, TQuestionnaire::AnswerA + from, answerLine(target));
    questionnaire.SetField(record, TQuestionnaire::AnswerA + target, movedAnswer);
    entries[moved] = target;
    QByteArray newCode;
    for (const int entry : entries)
        newCode.append(char('0' + entry));
    questionnaire.SetField(record, TQuestionnaire::AnswerCode, newCode);
}

} // namespace AnswerMixing
