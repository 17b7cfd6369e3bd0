/*
 * Derives the lesson score, its gauge colour and the solved sound from the solved counts.
 */
#include "lesson/Score.h"

namespace Score {

int Of(int solved, int solvedAfterMistake)
{
    // Integer division truncates: 7 solved with 2 after a mistake gives 5 * 100 / 7 = 71.
    return solved < 1 ? 0 : (solved - solvedAfterMistake) * 100 / solved;
}

GaugeColour ColourOf(int score)
{
    if (score >= 80)
        return GaugeColour::Green;
    return score < 50 ? GaugeColour::Red : GaugeColour::Yellow;
}

SolvedSound SoundFor(bool hadWrongAnswer, int score)
{
    if (hadWrongAnswer)
        return SolvedSound::Ok;
    return score < 80 ? SolvedSound::Fine : SolvedSound::Great;
}

} // namespace Score
