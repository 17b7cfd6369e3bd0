#pragma once

// The test clock: elapsed seconds shown as minutes and seconds, and the share of the time limit
// used.
namespace Clock {

struct Elapsed {
    int minutes = 0;
    int seconds = 0;
};

Elapsed Split(int zeit);

// Zeit * 100 div (limit * 60), at most 100. A limit below one minute counts as one minute, so that
// a bad limit can neither divide by zero nor let a test run for ever.
int Progress(int zeit, int limitMinutes);
bool IsTimeUp(int zeit, int limitMinutes);
// The time a lesson stores when its limit ran out.
int LimitSeconds(int limitMinutes);

} // namespace Clock
