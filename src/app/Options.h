#pragma once

#include <QString>

class SettingsList;

// The options that govern every test, as the Options menu shows them.
struct OptionStates {
    static constexpr int MinimumMinutes = 1;
    static constexpr int MaximumMinutes = 999;
    static constexpr int DefaultMinutes = 45;

    bool sound = true;
    bool caseSensitive = true;
    bool timeLimit = false;
    bool allowSkipping = false;
    bool mixAnswers = false;
    bool noExplanations = false;
    bool preventCheating = false;
    int timeLimitMinutes = DefaultMinutes;

    bool operator==(const OptionStates&) const = default;

    // The time limit within the range of its spin box: a limit of 0 minutes or less, or one
    // beyond the box, would stop a test at once, never, or overflow its clock.
    static int clampMinutes(int minutes);

    // Each option from its settings line: only the exact literal switches it away from its
    // default. No explanations always starts off.
    static OptionStates fromSettings(const SettingsList& settings);
    // The lines written when the main window closes: 4, 5, 10, 11, 12 and 39.
    void writeOnClose(SettingsList& settings) const;
    // The lines written by the Prevent cheating command: 4, 5 and 6.
    void writeOnPreventCheating(SettingsList& settings) const;
};
