#pragma once

class RandomSource;
class TQuestionnaire;

// With the option Mix answers, each time a multiple-choice question is shown one correct answer
// may change places with another answer, and the answer code follows it. The effect accumulates
// in the questionnaire in memory; the file is never written.
namespace AnswerMixing {

// `question` counts from 0. Free answers, empty codes and codes with a character other than a
// digit stay as they are; so does a code whose answer to be moved names no answer A to D, which
// would otherwise exchange an answer with a line that is no answer.
void MixAnswers(TQuestionnaire& questionnaire, int question, RandomSource& random);

} // namespace AnswerMixing
