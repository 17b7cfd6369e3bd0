#pragma once

// The figures the benchmarks report instead of a mean, which hides the slow runs a user notices:
// the median and the 99th percentile of the times measured.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

// The time that `share` of the runs did not exceed (nearest rank); 0 when nothing was measured.
inline double percentile(std::vector<double> times, double share)
{
    if (times.empty())
        return 0;
    std::sort(times.begin(), times.end());
    const auto rank = std::size_t(std::ceil(share * double(times.size())));
    return times[std::clamp<std::size_t>(rank, 1, times.size()) - 1];
}
