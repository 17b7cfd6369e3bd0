/*
 * Converts the option states to and from the lines of the settings list, where each option is kept
 * as one of two fixed literals. Reading compares a line with a single literal, and writing always
 * puts out one of the pair. fromSettings runs when the main window is created, writeOnClose when
 * it closes, and writeOnPreventCheating when cheating prevention is switched. Each of the three
 * touches its own set of lines.
 */
#include "app/Options.h"

#include "platform/SettingsList.h"

#include <algorithm>

namespace {

// The literals of the settings file, spelled as the file has always spelled them.
const QString SoundOff = QStringLiteral("sound off");
const QString SoundOn = QStringLiteral("sound on");
const QString NotCaseSensitive = QStringLiteral("not case sensitive");
const QString CaseSensitive = QStringLiteral("case sensitive");
const QString PreventCheating = QStringLiteral("Mogeln verhindern");
const QString AllowSkipping = QStringLiteral("Allow skiping");
const QString DoNotAllowSkipping = QStringLiteral("Do not allow skiping");
const QString TimeLimit = QStringLiteral("TimeLimit");
const QString NoTimeLimit = QStringLiteral("No TimeLimit");
const QString MixAnswers = QStringLiteral("Mix Answers");
const QString NoMixAnswers = QStringLiteral("No Mix Answers");

} // namespace

// Example: 0 becomes 1, 1000 becomes 999, and 45 stays 45.
int OptionStates::clampMinutes(int minutes)
{
    return std::clamp(minutes, MinimumMinutes, MaximumMinutes);
}

OptionStates OptionStates::fromSettings(const SettingsList& settings)
{
    OptionStates options;
    // The comparison is exact: a Sound line reading "Sound Off" differs in case from the off
    // literal, so sound stays on.
    options.sound = settings.line(SettingsList::Sound) != SoundOff;
    options.caseSensitive = settings.line(SettingsList::CaseSensitive) != NotCaseSensitive;
    options.preventCheating = settings.line(SettingsList::PreventCheating) == PreventCheating;
    options.allowSkipping = settings.line(SettingsList::AllowSkipping) == AllowSkipping;
    options.timeLimit = settings.line(SettingsList::TimeLimit) == TimeLimit;
    // The stored minutes are clamped too, so a hand-edited 0 reads as 1 and 5000 reads as 999.
    options.timeLimitMinutes =
        clampMinutes(settings.integer(SettingsList::TimeLimitMinutes, DefaultMinutes));
    options.mixAnswers = settings.line(SettingsList::MixAnswers) == MixAnswers;
    return options;
}

// Cheating prevention is not written here. Only writeOnPreventCheating writes its line, so closing
// the window keeps whatever that command last saved.
void OptionStates::writeOnClose(SettingsList& settings) const
{
    settings.setLine(SettingsList::Sound, sound ? SoundOn : SoundOff);
    settings.setLine(SettingsList::CaseSensitive, caseSensitive ? CaseSensitive : NotCaseSensitive);
    settings.setLine(SettingsList::AllowSkipping,
                     allowSkipping ? AllowSkipping : DoNotAllowSkipping);
    settings.setLine(SettingsList::TimeLimit, timeLimit ? TimeLimit : NoTimeLimit);
    settings.setLine(SettingsList::TimeLimitMinutes, QString::number(timeLimitMinutes));
    settings.setLine(SettingsList::MixAnswers, mixAnswers ? MixAnswers : NoMixAnswers);
}

void OptionStates::writeOnPreventCheating(SettingsList& settings) const
{
    settings.setLine(SettingsList::Sound, sound ? SoundOn : SoundOff);
    settings.setLine(SettingsList::CaseSensitive, caseSensitive ? CaseSensitive : NotCaseSensitive);
    // When switched off, the line is emptied rather than given an off literal; fromSettings reads
    // that as off, like any text but the on literal.
    settings.setLine(SettingsList::PreventCheating, preventCheating ? PreventCheating : QString());
}
