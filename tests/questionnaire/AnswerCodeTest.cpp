/*
 * Pins down the answer-code strings. Decode turns each digit 0 to 3 into answer A to D, and Encode
 * writes the digits back in the order A to D. TestReading interprets a code as the test screen
 * does. Answers values are built from bit strings whose rightmost character is answer A.
 */
#include "questionnaire/AnswerCode.h"

#include <gtest/gtest.h>

namespace {

using AnswerCode::Answers;

TEST(AnswerCode, ComposerDecodesTheDigitsInAnyOrder)
{
    const struct {
        QByteArray code;
        const char* answers; // bits D C B A
    } cases[] = {
        {"0", "0001"},   {"1", "0010"},    {"02", "0101"}, {"20", "0101"},
        {"123", "1110"}, {"0123", "1111"}, {"4", "0000"},  {"", "0000"},
        {"x1", "0010"},  {"5", "0000"},    {"00", "0001"},
    };
    // Characters other than 0 to 3 are skipped, so '4', '5', 'x' and the empty code set nothing,
    // and a repeat such as '00' sets A once.
    for (const auto& c : cases)
        EXPECT_EQ(AnswerCode::Decode(c.code), Answers(c.answers)) << c.code.data();
}

TEST(AnswerCode, ComposerEncodesInTheOrderABCD)
{
    // With false the result is "4" even though bits are set; with true an empty set gives an empty
    // code rather than "4".
    EXPECT_EQ(AnswerCode::Encode(false, Answers("0101")), QByteArray("4"));
    EXPECT_EQ(AnswerCode::Encode(true, Answers("0101")), QByteArray("02"));
    EXPECT_EQ(AnswerCode::Encode(true, Answers("1110")), QByteArray("123"));
    EXPECT_EQ(AnswerCode::Encode(true, Answers("1000")), QByteArray("3"));
    EXPECT_EQ(AnswerCode::Encode(true, Answers()), QByteArray());
}

TEST(AnswerCode, TestReadsOnlyExactlyFourAsAFreeAnswer)
{
    const struct {
        QByteArray code;
        bool free;
        const char* named; // bits D C B A
    } cases[] = {
        {"4", true, "0000"},   {"", false, "0000"},   {"02", false, "0101"}, {"20", false, "0101"},
        {"44", false, "0000"}, {" 4", false, "0000"}, {"04", false, "0001"}, {"3", false, "1000"},
    };
    // Unlike Decode, only the exact code "4" is free: " 4", "44" and "04" are not, and "04" still
    // names A; correctCharacters hands the code back unchanged.
    for (const auto& c : cases) {
        const AnswerCode::TestReading reading(c.code);
        EXPECT_EQ(reading.isFreeAnswer(), c.free) << c.code.data();
        Answers named;
        for (int answer = 0; answer < AnswerCode::AnswerCount; ++answer)
            named.set(std::size_t(answer), reading.names(answer));
        EXPECT_EQ(named, Answers(c.named)) << c.code.data();
        EXPECT_EQ(reading.correctCharacters(), c.code);
    }
}

} // namespace
