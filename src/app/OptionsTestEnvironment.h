#pragma once

#include "lesson/TestPorts.h"

#include <QString>

class InterfaceLanguage;
class OptionsController;

// The options and sounds of the main window as every test reads them: at the moment each is
// needed, never as a copy taken when the test starts.
class OptionsTestEnvironment final : public TestEnvironment {
public:
    OptionsTestEnvironment(OptionsController& options, const InterfaceLanguage& language,
                           QString programDir);

    bool caseSensitive() const override;
    bool mixAnswers() const override;
    bool noExplanations() const override;
    bool timeLimit() const override;
    bool allowSkipping() const override;
    int timeLimitMinutes() const override;
    void play(Sound sound) override;

    // The wave file of a sound: OkSound, WrongSound and the finish sound in the program folder,
    // FineSound and GreatSound as the interface language names them.
    QString soundPath(Sound sound) const;

private:
    OptionsController& m_options;
    const InterfaceLanguage& m_language;
    QString m_programDir;
};
