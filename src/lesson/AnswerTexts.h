#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// What a free-answer question accepts, and how it names its answers.
namespace AnswerTexts {

using Answers = std::array<QByteArray, 4>;

// The accepted answers, as the learner reads them, in double quotes: A, then D, then C separated
// by ", ", and B after " or ": two answers give "A" or "B", four give "A", "D", "C" or "B".
QString SolutionText(const std::array<QString, 4>& answers);

// A typed answer is accepted when it is not empty and equals one of the answers shown. Without
// case sensitivity both sides are compared in Windows-1252 lower case.
bool IsAccepted(const QByteArray& typed, const Answers& shown, bool caseSensitive);

} // namespace AnswerTexts
