/*
 * Answers a test's questions about options by reading the controller's states at each call, so a
 * change made while a test runs is seen at once. Sounds are turned into wave file paths and played
 * through the controller, which drops them when sound is off.
 */
#include "app/OptionsTestEnvironment.h"

#include "app/OptionsController.h"
#include "languages/InterfaceLanguage.h"

OptionsTestEnvironment::OptionsTestEnvironment(OptionsController& options,
                                               const InterfaceLanguage& language,
                                               QString programDir)
    : m_options(options)
    , m_language(language)
    , m_programDir(std::move(programDir))
{
}

bool OptionsTestEnvironment::caseSensitive() const
{
    return m_options.states().caseSensitive;
}

bool OptionsTestEnvironment::mixAnswers() const
{
    return m_options.states().mixAnswers;
}

bool OptionsTestEnvironment::noExplanations() const
{
    return m_options.states().noExplanations;
}

bool OptionsTestEnvironment::timeLimit() const
{
    return m_options.states().timeLimit;
}

bool OptionsTestEnvironment::allowSkipping() const
{
    return m_options.states().allowSkipping;
}

int OptionsTestEnvironment::timeLimitMinutes() const
{
    return m_options.states().timeLimitMinutes;
}

QString OptionsTestEnvironment::soundPath(Sound sound) const
{
    switch (sound) {
    case Sound::Wrong:
        // The program folder is joined without a separator, so it must already end with one.
        return m_programDir + QStringLiteral("No.wav");
    case Sound::Ok:
        return m_programDir + QStringLiteral("ok.wav");
    case Sound::Fine:
        return m_language.FineSound();
    case Sound::Great:
        return m_language.GreatSound();
    case Sound::Finished:
        return m_programDir + QStringLiteral("finished.wav");
    }
    // Reached only for a value outside the enumeration; play then passes an empty path on.
    return {};
}

void OptionsTestEnvironment::play(Sound sound)
{
    m_options.PlayIfSoundOn(soundPath(sound));
}
