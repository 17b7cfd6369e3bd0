#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <bitset>

// The answer code of a question (field 5): "4" for an answer the learner types, otherwise the
// digits "0" to "3" naming the correct answers A to D.
namespace AnswerCode {

inline constexpr char FreeAnswerCode[] = "4";
inline constexpr int AnswerCount = 4;

// Answers A to D as bits 0 to 3.
using Answers = std::bitset<AnswerCount>;

// The composer's reading: the answers the digits "0" to "3" name, in any order; other characters
// name no answer. No answer at all means "not multiple choice" (the code "4" and the empty code).
Answers Decode(QByteArrayView code);

// The composer's writing: "4" for not multiple choice, else the digits of the marked answers in
// the order A, B, C, D; no mark at all gives the empty code.
QByteArray Encode(bool multipleChoice, Answers correct);

// The test's stricter reading: exactly "4" is a free answer; every other code, the empty one
// included, is multiple choice, and each of its characters is a correct answer to be chosen.
class TestReading {
public:
    explicit TestReading(QByteArrayView code);

    bool isFreeAnswer() const { return m_free; }
    // The characters the learner has to match, in the code's order ("2" for answer C).
    const QByteArray& correctCharacters() const { return m_code; }
    bool names(int answer) const;

private:
    QByteArray m_code;
    bool m_free = false;
};

// The digit that stands for answer 0 to 3 (A to D).
char Digit(int answer);

} // namespace AnswerCode
