#include "composer/ComposerSpelling.h"

namespace ComposerSpelling {

namespace {

constexpr int QuestionLine = 0;
constexpr int AnswerTextLine = 5;
// The memo's line break, as its text counts it.
constexpr int LineBreakLength = 2;

// Whether the scope reads the text of memo line `line`.
bool reads(Scope scope, int line)
{
    if (line == QuestionLine)
        return scope.readsQuestion();
    if (line < AnswerTextLine)
        return scope.readsAnswers();
    return scope.hintEtc;
}

} // namespace

QStringList memoLines(const Texts& texts, Scope scope)
{
    QStringList lines;
    lines.reserve(MemoLineCount);
    for (int line = 0; line < MemoLineCount; ++line)
        lines.append(reads(scope, line) ? texts[std::size_t(line)] : QString());
    return lines;
}

bool memoHasText(const QStringList& lines)
{
    // The memo's text counts every line with its line break; seven empty lines make 14.
    qsizetype length = 0;
    for (const QString& line : lines)
        length += line.size() + LineBreakLength;
    return length > qsizetype(MemoLineCount) * LineBreakLength;
}

Texts takeBack(const Texts& before, const QStringList& lines, Scope scope)
{
    Texts after = before;
    for (int line = 0; line < MemoLineCount; ++line) {
        if (reads(scope, line))
            after[std::size_t(line)] = lines.value(line, before[std::size_t(line)]);
    }
    return after;
}

void checkWholeQuestionnaire(int questionCount, const WholeCheckSteps& steps)
{
    steps.showFinishMessage(false);
    for (int i = 0; i < questionCount; ++i) {
        const int question = questionCount - i;
        if (!steps.goToQuestion(question))
            break;
        if (question == 1)
            steps.showFinishMessage(true);
        if (!steps.checkQuestionOnScreen())
            break;
    }
    steps.showFinishMessage(true);
}

} // namespace ComposerSpelling
