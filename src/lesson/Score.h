#pragma once

// The running score of a lesson and what follows from it.
namespace Score {

enum class GaugeColour { Red, Yellow, Green };
enum class SolvedSound { Ok, Fine, Great };

// (A - F) * 100 div A; 0 while nothing is solved.
int Of(int solved, int solvedAfterMistake);
// Green from 80, red below 50, yellow between.
GaugeColour ColourOf(int score);
// After a wrong answer the OK sound; otherwise the fine sound below 80 and the great one from 80.
SolvedSound SoundFor(bool hadWrongAnswer, int score);

} // namespace Score
