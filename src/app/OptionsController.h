#pragma once

#include "app/Commands.h"
#include "app/Options.h"

#include <QObject>
#include <QString>

class InterfaceTexts;
class PasswordPort;
class Prompter;
class SettingsList;
class SoundPlayer;

// The commands of the Options menu and tool bar on the option states, and the sounds that depend
// on them. The main window shows what this holds and follows `changed()`.
class OptionsController : public QObject {
    Q_OBJECT

public:
    OptionsController(SettingsList& settings, QString settingsPath, SoundPlayer& player,
                      QObject* parent = nullptr);

    const OptionStates& states() const { return m_states; }
    const CommandStates& commands() const { return m_commands; }
    void setCommandAvailable(Command command, bool available);

    // At main window creation: the options from the settings list; cheating prevention locks at
    // once, without a password, when the settings say so.
    void loadFromSettings();
    // At main window closing: the option lines into the settings list.
    void writeToSettings() const;

    void Tonein1Click();
    void Casesensitive1Click();
    void ToolButton15Click();
    void RxSpinEdit3Change(int minutes);
    void Allowskip1Click();
    void MixAnswers1Click();
    void Noexpl1Click();
    // Asks for the options password, switches cheating prevention and saves the settings file at
    // once; a failed save is reported, since the next start would otherwise lose the switch.
    void Mogelnverhindern1Click(PasswordPort& form, Prompter& prompter,
                                const InterfaceTexts& texts);
    void TogglePreventCheating();

    void PlayIfSoundOn(const QString& path);

signals:
    void changed();

private:
    void toggle(Command command, bool OptionStates::*option);

    SettingsList& m_settings;
    QString m_settingsPath;
    SoundPlayer& m_player;
    OptionStates m_states;
    CommandStates m_commands;
};
