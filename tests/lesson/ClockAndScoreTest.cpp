/*
 * Pins the score, gauge colour, solved sound and clock arithmetic with table-driven cases. Each
 * case calls the static functions of Score, GaugeColours and Clock directly, with no engine. The
 * expected values fix integer truncation, colour bands and how bad time limits are handled.
 */
#include "lesson/Clock.h"
#include "lesson/GaugeColours.h"
#include "lesson/Score.h"

#include <gtest/gtest.h>

namespace {

using Score::GaugeColour;
using Score::SolvedSound;

// The score is (solved - afterMistake) * 100 / solved, truncated: 7 solved with 2 after a mistake
// gives 500 / 7 = 71, and 0 solved gives 0 instead of dividing by zero. The colour cases put 80
// and 100 in green, 50 and 71 in yellow, and 0 and 33 in red.
TEST(Score, IsTheShareSolvedAtFirstAttempt)
{
    const struct {
        int solved;
        int afterMistake;
        int score;
        GaugeColour colour;
    } cases[] = {
        {7, 2, 71, GaugeColour::Yellow}, {5, 1, 80, GaugeColour::Green},
        {2, 1, 50, GaugeColour::Yellow}, {3, 2, 33, GaugeColour::Red},
        {4, 0, 100, GaugeColour::Green}, {0, 0, 0, GaugeColour::Red},
        {3, 3, 0, GaugeColour::Red},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Score::Of(c.solved, c.afterMistake), c.score)
            << c.solved << "/" << c.afterMistake;
        EXPECT_EQ(Score::ColourOf(c.score), c.colour) << c.score;
    }
}

TEST(Score, SolvedSoundFollowsTheNewScore)
{
    // A = 4, F = 1 (75): the next first-attempt solution gives 80 and the great sound;
    // A = 3, F = 1 (66): the next gives 75 and the fine sound.
    EXPECT_EQ(Score::SoundFor(false, Score::Of(5, 1)), SolvedSound::Great);
    EXPECT_EQ(Score::SoundFor(false, Score::Of(4, 1)), SolvedSound::Fine);
    EXPECT_EQ(Score::SoundFor(true, 100), SolvedSound::Ok);
}

// The percentage on the gauge reads on each of its fills.
TEST(Score, TheGaugeWritesItsPercentageInAColourThatReadsOnTheFill)
{
    const struct {
        QColor background;
        QColor text;
    } cases[] = {
        {Qt::yellow, Qt::black}, {Qt::green, Qt::black},    {Qt::red, Qt::black},
        {Qt::white, Qt::black},  {Qt::darkBlue, Qt::white}, {Qt::black, Qt::white},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GaugeColours::TextOn(c.background), c.text) << c.background.name().toStdString();
    for (const GaugeColour colour : {GaugeColour::Red, GaugeColour::Yellow, GaugeColour::Green}) {
        const QColor fill = GaugeColours::Fill(colour);
        // 4.5 is the WCAG minimum contrast ratio for normal text. The 21 and 1.07 checks below
        // confirm Contrast uses that ratio's scale, from black on white down to white on yellow.
        EXPECT_GE(GaugeColours::Contrast(fill, GaugeColours::TextOn(fill)), 4.5)
            << fill.name().toStdString();
    }
    EXPECT_NEAR(GaugeColours::Contrast(Qt::white, Qt::black), 21.0, 1e-9);
    EXPECT_NEAR(GaugeColours::Contrast(Qt::yellow, Qt::white), 1.07, 0.01) << "white on yellow";
}

TEST(Clock, ShowsMinutesAndSeconds)
{
    EXPECT_EQ(Clock::Split(65).minutes, 1);
    EXPECT_EQ(Clock::Split(65).seconds, 5);
    EXPECT_EQ(Clock::Split(59).minutes, 0);
    EXPECT_EQ(Clock::Split(3600).minutes, 60);
}

TEST(Clock, ProgressOfAOneMinuteLimit)
{
    const struct {
        int zeit;
        int progress;
    } cases[] = {{0, 0}, {1, 1},   {2, 3},   {3, 5},    {4, 6},
                 {5, 8}, {30, 50}, {59, 98}, {60, 100}, {90, 100}};
    for (const auto& c : cases) {
        // Progress is the truncated percentage of the limit in seconds, capped at 100: 2 of 60
        // seconds is 3.33, so 3, and 90 seconds stays at 100.
        EXPECT_EQ(Clock::Progress(c.zeit, 1), c.progress) << c.zeit;
        EXPECT_EQ(Clock::IsTimeUp(c.zeit, 1), c.zeit >= 60) << c.zeit;
    }
    EXPECT_TRUE(Clock::IsTimeUp(2700, 45)) << "a continued lesson at its limit ends at once";
    EXPECT_FALSE(Clock::IsTimeUp(2699, 45));
    EXPECT_EQ(Clock::LimitSeconds(45), 2700);
}

TEST(Clock, ABadLimitNeitherDividesByZeroNorRunsForEver)
{
    // A limit of zero or below counts as one minute, so 30 seconds is 50 percent and the limit is
    // 60 seconds.
    for (const int limit : {0, -5}) {
        EXPECT_EQ(Clock::Progress(30, limit), 50) << limit;
        EXPECT_TRUE(Clock::IsTimeUp(60, limit)) << limit;
        EXPECT_EQ(Clock::LimitSeconds(limit), 60);
    }
    // 2e9 * 100 does not fit in a 32-bit int, so the expected 100 shows Progress neither wraps nor
    // goes negative.
    EXPECT_EQ(Clock::Progress(2'000'000'000, 1), 100) << "no overflow";
}

} // namespace
