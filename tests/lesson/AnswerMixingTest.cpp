/*
 * Tests AnswerMixing::MixAnswers on one question whose four answers and answer code are set by
 * oneQuestion. A ScriptedRandom hands out the listed draws in order and records the bound of each
 * request. Each case therefore fixes which answer moves, and the test checks the answer fields and
 * the rewritten code.
 */
#include "lesson/AnswerMixing.h"

#include "ScriptedRandom.h"
#include "questionnaire/Questionnaire.h"

#include <gtest/gtest.h>

namespace {

using Q = TQuestionnaire;

TQuestionnaire oneQuestion(const LineFile::Lines& answers, const QByteArray& code)
{
    TQuestionnaire questionnaire = Q::NewQuestionnaire();
    for (int answer = 0; answer < 4; ++answer)
        questionnaire.SetField(1, Q::AnswerA + answer, answers.value(answer));
    questionnaire.SetField(1, Q::AnswerCode, code);
    return questionnaire;
}

LineFile::Lines answersOf(const TQuestionnaire& questionnaire)
{
    LineFile::Lines answers;
    for (int answer = 0; answer < 4; ++answer)
        answers.append(questionnaire.GetField(1, Q::AnswerA + answer));
    return answers;
}

TEST(AnswerMixing, MovesOneCorrectAnswerAndItsCode)
{
    // With code "0" and n = 1, A and B swap and the code becomes "1". With code "03", the draw c =
    // 0 picks the code's first answer, so A swaps with C and the code becomes "23", while D, last
    // in the code, stays.
    const struct {
        const char* name;
        LineFile::Lines answers;
        QByteArray code;
        QList<double> draws; // n, then c
        LineFile::Lines mixed;
        QByteArray mixedCode;
    } cases[] = {
        {"n = 0 is the correct answer", {"a", "b", "", ""}, "0", {0}, {"a", "b", "", ""}, "0"},
        {"n = 1 exchanges A and B", {"a", "b", "", ""}, "0", {1, 0}, {"b", "a", "", ""}, "1"},
        {"n = 2 steps down past the empty C",
         {"a", "b", "", ""},
         "0",
         {2, 0},
         {"b", "a", "", ""},
         "1"},
        {"correct C moves to B", {"a", "b", "c", "d"}, "2", {1, 0}, {"a", "c", "b", "d"}, "1"},
        {"of several, the last never moves",
         {"a", "b", "c", "d"},
         "03",
         {2, 0},
         {"c", "b", "a", "d"},
         "23"},
        {"nothing below n is free", {"a", "b", "", ""}, "01", {2, 0}, {"a", "b", "", ""}, "01"},
    };
    for (const auto& c : cases) {
        TQuestionnaire questionnaire = oneQuestion(c.answers, c.code);
        ScriptedRandom random(c.draws);
        AnswerMixing::MixAnswers(questionnaire, 0, random);
        EXPECT_EQ(answersOf(questionnaire), c.mixed) << c.name;
        EXPECT_EQ(questionnaire.GetField(1, Q::AnswerCode), c.mixedCode) << c.name;
    }
}

TEST(AnswerMixing, DrawsInTheirOrderAndRanges)
{
    TQuestionnaire questionnaire = oneQuestion({"a", "b", "c", "d"}, "013");
    ScriptedRandom random({2, 1});
    AnswerMixing::MixAnswers(questionnaire, 0, random);
    EXPECT_EQ(random.asked, (QList<int>{3, 2})) << "n in [0, 3), then c in [0, code length - 1)";
}

TEST(AnswerMixing, LeavesCodesItCannotMixAlone)
{
    // A digit past the last answer, an empty code, a non-digit, or a code whose first digit is out
    // of range each leave every line unchanged.
    for (const QByteArray& code :
         {QByteArray("4"), QByteArray(), QByteArray("0x"), QByteArray("50")}) {
        TQuestionnaire questionnaire = oneQuestion({"a", "b", "c", "d"}, code);
        const LineFile::Lines before = questionnaire.lines();
        ScriptedRandom random({2, 0});
        AnswerMixing::MixAnswers(questionnaire, 0, random);
        EXPECT_EQ(questionnaire.lines(), before) << code.data();
    }
}

} // namespace
