/*
 * Converts between a question's answer code and a set of answers A to D, and reads a code the way
 * the test does. Digit maps an answer index to its character and is shared by all three.
 */
#include "questionnaire/AnswerCode.h"

namespace AnswerCode {

char Digit(int answer)
{
    return char('0' + answer);
}

Answers Decode(QByteArrayView code)
{
    Answers answers;
    for (const char c : code) {
        // Digit(AnswerCount) is '4', so only '0' to '3' set a bit; '4' and any other character are
        // skipped.
        if (c >= '0' && c < Digit(AnswerCount))
            answers.set(std::size_t(c - '0'));
    }
    return answers;
}

QByteArray Encode(bool multipleChoice, Answers correct)
{
    if (!multipleChoice)
        return FreeAnswerCode;
    QByteArray code;
    for (int answer = 0; answer < AnswerCount; ++answer) {
        if (correct.test(std::size_t(answer)))
            code.append(Digit(answer));
    }
    return code;
}

TestReading::TestReading(QByteArrayView code)
    : m_code(code.toByteArray())
    , m_free(code == FreeAnswerCode)
{
}

bool TestReading::names(int answer) const
{
    return !m_free && m_code.contains(Digit(answer));
}

} // namespace AnswerCode
