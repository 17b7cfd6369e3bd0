/*
 * Converts elapsed seconds into minutes and seconds, and into a percentage of the time limit.
 */
#include "lesson/Clock.h"

#include <algorithm>

namespace Clock {

Elapsed Split(int zeit)
{
    return {zeit / 60, zeit % 60};
}

int LimitSeconds(int limitMinutes)
{
    return std::max(limitMinutes, 1) * 60;
}

int Progress(int zeit, int limitMinutes)
{
    // 90 s of a 2-minute limit: 9000 / 120 = 75. Negative time counts as 0; the long long product
    // cannot overflow.
    return int(std::min<long long>(100, 100LL * std::max(zeit, 0) / LimitSeconds(limitMinutes)));
}

bool IsTimeUp(int zeit, int limitMinutes)
{
    return Progress(zeit, limitMinutes) >= 100;
}

} // namespace Clock
