/*
 * Tests how AnswerTexts lists the accepted answers of a question, and whether a typed answer
 * matches one of the answers shown.
 */
#include "lesson/AnswerTexts.h"

#include <gtest/gtest.h>

namespace {

using AnswerTexts::Answers;

TEST(AnswerTexts, SolutionTextNamesTheAcceptedAnswers)
{
    // Answers are named in the order A, D, C, with B last after "or". Empty answers are skipped,
    // so without B the list has no "or".
    const struct {
        std::array<QString, 4> answers;
        const char* text;
    } cases[] = {
        {{"Paris", "", "", ""}, "\"Paris\""},
        {{"Paris", "paris", "", ""}, "\"Paris\" or \"paris\""},
        {{"A", "B", "C", ""}, "\"A\", \"C\" or \"B\""},
        {{"A", "B", "C", "D"}, "\"A\", \"D\", \"C\" or \"B\""},
        {{"A", "", "C", "D"}, "\"A\", \"D\", \"C\""},
        {{"\u03B1\u03B2\u03B3", "\u03C0", "", ""}, "\"\u03B1\u03B2\u03B3\" or \"\u03C0\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnswerTexts::SolutionText(c.answers), QString::fromUtf8(c.text)) << c.text;
}

TEST(AnswerTexts, TypedAnswersAreComparedWithTheAnswersShown)
{
    // Shown and typed answers are code-page bytes, so the umlaut is one byte. Nothing is trimmed,
    // so a trailing blank fails.
    const Answers shown = {"Mount Everest", "Everest", "",
                           "M\xFC"
                           "nchen"};
    const struct {
        QByteArray typed;
        bool caseSensitive;
        bool accepted;
    } cases[] = {
        {"Everest", true, true},
        {"everest", true, false},
        {"EVEREST", false, true},
        {"m\xDC"
         "NCHEN",
         false, true}, // the umlaut follows the code page's lower case
        {"Everest ", true, false},
        {"", false, false}, // never accepted, although the empty answers are equal to it
        {"", true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnswerTexts::IsAccepted(c.typed, shown, c.caseSensitive), c.accepted)
            << c.typed.data() << " " << c.caseSensitive;
}

} // namespace
