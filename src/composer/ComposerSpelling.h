#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// How the composer feeds the question on screen to its spell checker: seven lines of a hidden
// memo (question, answers A to D, answer text, hint), each empty where the chosen scope leaves
// the text out. Title, author and explanation file are never checked.
namespace ComposerSpelling {

// The composer text that is the hint of an HTML recognition button: "... enabled" while it is
// down, "... disabled" while it is up.
inline int recognitionHintText(bool down)
{
    return down ? 0 : 1;
}

// The spell option menu: one of three radio items, and "Hint etc." of its own.
struct Scope {
    enum class Texts { All, QuestionsOnly, AnswersOnly };
    Texts texts = Texts::All;
    bool hintEtc = true;

    bool readsQuestion() const { return texts != Texts::AnswersOnly; }
    bool readsAnswers() const { return texts != Texts::QuestionsOnly; }
};

// Question, answers A to D, answer text, hint, as the fields show them.
using Texts = std::array<QString, 7>;
inline constexpr int MemoLineCount = 7;

QStringList memoLines(const Texts& texts, Scope scope);
// Whether the memo holds anything to check: more than its seven empty lines.
bool memoHasText(const QStringList& lines);
// The texts after a check of `lines`: the memo's lines where the scope reads the text, the
// texts as they were everywhere else (also when the checker changed an empty line).
Texts takeBack(const Texts& before, const QStringList& lines, Scope scope);

// The check of the whole questionnaire: the questions are visited from the last to the first,
// each visit committing the question left, and the checker shows its finish message only after
// question 1. A cancelled check, or a question that could not be left, ends it where it is.
struct WholeCheckSteps {
    // Shows question n; false when the question on screen could not be left.
    std::function<bool(int)> goToQuestion;
    std::function<void(bool)> showFinishMessage;
    // Checks the question on screen; false when the author cancelled the check.
    std::function<bool()> checkQuestionOnScreen;
};
void checkWholeQuestionnaire(int questionCount, const WholeCheckSteps& steps);

} // namespace ComposerSpelling
