/*
 * Tests ComposerSpelling's helpers. memoLines flattens a question's seven texts into checker lines
 * under a scope, and memoHasText says whether any of them is worth checking. takeBack copies
 * checked lines back only where the scope read them. checkWholeQuestionnaire walks all questions
 * through three callbacks, which WholeCheck records as events so the exact call order can be
 * compared.
 */
#include "composer/ComposerSpelling.h"

#include <gtest/gtest.h>

namespace {

using ComposerSpelling::Scope;

// Seven texts in memo order: the question, four answers, the answer text and the hint. They all
// differ, so a misplaced line shows in a comparison.
const ComposerSpelling::Texts Texts = {QStringLiteral("question"), QStringLiteral("a"),
                                       QStringLiteral("b"),        QStringLiteral("c"),
                                       QStringLiteral("d"),        QStringLiteral("answer text"),
                                       QStringLiteral("hint")};

TEST(ComposerSpelling, TheScopeChoosesTheMemoLines)
{
    const struct {
        Scope scope;
        QStringList lines;
    } cases[] = {
        {{Scope::Texts::All, true}, {"question", "a", "b", "c", "d", "answer text", "hint"}},
        {{Scope::Texts::QuestionsOnly, true}, {"question", "", "", "", "", "answer text", "hint"}},
        {{Scope::Texts::AnswersOnly, false}, {"", "a", "b", "c", "d", "", ""}},
        {{Scope::Texts::QuestionsOnly, false}, {"question", "", "", "", "", "", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComposerSpelling::memoLines(Texts, c.scope), c.lines);
}

TEST(ComposerSpelling, AMemoOfSevenEmptyLinesHasNothingToCheck)
{
    QStringList lines(ComposerSpelling::MemoLineCount);
    EXPECT_FALSE(ComposerSpelling::memoHasText(lines));
    lines[6] = QStringLiteral("x");
    EXPECT_TRUE(ComposerSpelling::memoHasText(lines));
    const ComposerSpelling::Texts empty;
    // Default texts under a default scope must also give nothing to check.
    EXPECT_FALSE(ComposerSpelling::memoHasText(ComposerSpelling::memoLines(empty, {})));
}

TEST(ComposerSpelling, TakesBackOnlyTheTextsTheScopeRead)
{
    const QStringList checked = {"QUESTION", "A", "B", "C", "D", "ANSWER TEXT", "HINT"};
    // The checker upper-cased every line, but only the four answers are copied back.
    const ComposerSpelling::Texts answersOnly =
        ComposerSpelling::takeBack(Texts, checked, {Scope::Texts::AnswersOnly, false});
    const ComposerSpelling::Texts expected = {"question", "A",           "B",   "C",
                                              "D",        "answer text", "hint"};
    EXPECT_EQ(answersOnly, expected) << "lines the checker changed outside the scope are ignored";

    // A default scope takes back all seven lines.
    const ComposerSpelling::Texts all = ComposerSpelling::takeBack(Texts, checked, {});
    EXPECT_EQ(QStringList(all.begin(), all.end()), checked);
}

// Records the three callbacks: move to a question, which may refuse; switch the finish message;
// run one check, which returns false to cancel. At 0, cancelIn and refuseToLeaveFor never match,
// since questions start at 1.
struct WholeCheck {
    QList<int> visited;
    QStringList events;
    int cancelIn = 0;
    int refuseToLeaveFor = 0;

    void run(int questionCount)
    {
        ComposerSpelling::checkWholeQuestionnaire(
            questionCount,
            {[this](int question) {
                 if (question == refuseToLeaveFor)
                     return false;
                 visited.append(question);
                 events.append(QStringLiteral("go %1").arg(question));
                 return true;
             },
             [this](bool on) {
                 events.append(on ? QStringLiteral("finish on") : QStringLiteral("finish off"));
             },
             [this] {
                 events.append(QStringLiteral("check"));
                 return visited.constLast() != cancelIn;
             }});
    }
};

TEST(ComposerSpelling, TheWholeQuestionnaireIsCheckedFromTheLastQuestionToTheFirst)
{
    WholeCheck check;
    check.run(3);
    // The finish message stays off while questions 3 and 2 are checked. It is switched on before
    // question 1's check and again at the end.
    EXPECT_EQ(check.events, QStringList({"finish off", "go 3", "check", "go 2", "check", "go 1",
                                         "finish on", "check", "finish on"}));
}

TEST(ComposerSpelling, ACancelledWholeCheckStopsOnItsQuestion)
{
    WholeCheck cancelled;
    cancelled.cancelIn = 3;
    cancelled.run(5);
    // With cancelIn 3 of 5, the walk stops after question 3's check, and the finish message is
    // switched on once.
    EXPECT_EQ(cancelled.visited, QList<int>({5, 4, 3}));
    EXPECT_EQ(cancelled.events.constLast(), QStringLiteral("finish on"));
    EXPECT_EQ(cancelled.events.count(QStringLiteral("finish on")), 1)
        << "no finish message before question 1 was reached";

    WholeCheck stuck;
    stuck.refuseToLeaveFor = 4;
    stuck.run(5);
    // Leaving for question 4 fails, so only question 5 is visited.
    EXPECT_EQ(stuck.visited, QList<int>({5}));
}

} // namespace
