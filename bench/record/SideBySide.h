#pragma once

// Times an operation of the program beside its baseline in the same run: the two alternate call by
// call, so that both meet the same machine, and each gets its median and 99th percentile (a mean
// hides the slow calls a user notices).

#include "Percentile.h"

#include <QElapsedTimer>

#include <cstdio>
#include <functional>
#include <vector>

namespace SideBySide {

struct Figures {
    double median = 0; // milliseconds
    double p99 = 0;
};

inline Figures figures(const std::vector<double>& times)
{
    return {percentile(times, 0.5), percentile(times, 0.99)};
}

inline double milliseconds(const std::function<void()>& call)
{
    QElapsedTimer timer;
    timer.start();
    call();
    return double(timer.nsecsElapsed()) / 1e6;
}

inline void printHeader()
{
    std::printf("%-44s %21s %21s %7s %6s\n", "", "program (ms)", "baseline (ms)", "ratio", "goal");
    std::printf("%-44s %10s %10s %10s %10s %7s %6s\n", "", "median", "p99", "median", "p99",
                "median", "");
}

// Runs `program` and `baseline` `runs` times each, alternately, after one call of each to warm
// the caches, and prints a line; `goal` is the largest ratio of the medians allowed (0: none).
// Gives the program's figures, for a goal in milliseconds.
inline Figures compare(const char* what, int runs, const std::function<void()>& program,
                       const std::function<void()>& baseline, double goal)
{
    program();
    baseline();
    std::vector<double> programTimes;
    std::vector<double> baselineTimes;
    for (int run = 0; run < runs; ++run) {
        programTimes.push_back(milliseconds(program));
        baselineTimes.push_back(milliseconds(baseline));
    }
    const Figures ours = figures(programTimes);
    const Figures theirs = figures(baselineTimes);
    const double ratio = ours.median / theirs.median;
    char goalText[16] = "";
    if (goal > 0)
        std::snprintf(goalText, sizeof goalText, "<=%.1f", goal);
    std::printf("%-44s %10.3f %10.3f %10.3f %10.3f %6.2fx %6s%s\n", what, ours.median, ours.p99,
                theirs.median, theirs.p99, ratio, goalText,
                goal > 0 && ratio > goal ? "  MISSED" : "");
    std::fflush(stdout);
    return ours;
}

} // namespace SideBySide
