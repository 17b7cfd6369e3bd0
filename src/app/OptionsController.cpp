/*
 * Applies the Options menu and tool bar commands to one OptionStates value and keeps CommandStates
 * in step with cheating prevention. The toggles end in changed() even when a locked command
 * refused them, so the window can redraw from states() and commands(). loadFromSettings must run
 * before the commands are used. The option lines reach the settings list at close through
 * writeToSettings, while the cheating prevention command saves the settings file itself at once.
 */
#include "app/OptionsController.h"

#include "app/PasswordCheck.h"
#include "languages/FileProblems.h"
#include "languages/InterfaceTexts.h"
#include "platform/Prompter.h"
#include "platform/SettingsList.h"
#include "platform/SoundPlayer.h"

OptionsController::OptionsController(SettingsList& settings, QString settingsPath,
                                     SoundPlayer& player, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_settingsPath(std::move(settingsPath))
    , m_player(player)
{
}

void OptionsController::setCommandAvailable(Command command, bool available)
{
    m_commands.setAvailable(command, available);
    emit changed();
}

void OptionsController::loadFromSettings()
{
    const OptionStates loaded = OptionStates::fromSettings(m_settings);
    m_states = loaded;
    // Cleared first because TogglePreventCheating flips the flag: starting from false, one call
    // turns prevention on and locks the commands together, without a password.
    m_states.preventCheating = false;
    m_commands.setPreventCheating(false);
    if (loaded.preventCheating)
        TogglePreventCheating();
    emit changed();
}

void OptionsController::writeToSettings() const
{
    m_states.writeOnClose(m_settings);
}

void OptionsController::Tonein1Click()
{
    m_states.sound = !m_states.sound;
    // The sound marker line is written only when sound is switched on, and is never cleared when
    // sound goes off.
    if (m_states.sound)
        m_settings.setLine(SettingsList::SoundMarker, QStringLiteral("Sound available"));
    emit changed();
}

void OptionsController::Casesensitive1Click()
{
    toggle(Command::CaseSensitive, &OptionStates::caseSensitive);
}

void OptionsController::ToolButton15Click()
{
    toggle(Command::TimeLimit, &OptionStates::timeLimit);
}

void OptionsController::RxSpinEdit3Change(int minutes)
{
    // Unlike toggle, a locked spin box returns without emitting changed().
    if (!m_commands.isEnabled(Command::TimeLimitMinutes))
        return;
    m_states.timeLimitMinutes = OptionStates::clampMinutes(minutes);
    emit changed();
}

void OptionsController::Allowskip1Click()
{
    toggle(Command::AllowSkipping, &OptionStates::allowSkipping);
}

void OptionsController::MixAnswers1Click()
{
    toggle(Command::MixAnswers, &OptionStates::mixAnswers);
}

void OptionsController::Noexpl1Click()
{
    toggle(Command::NoExplanations, &OptionStates::noExplanations);
}

void OptionsController::toggle(Command command, bool OptionStates::*option)
{
    // A locked command changes nothing, whichever way it was reached.
    if (m_commands.isEnabled(command))
        m_states.*option = !(m_states.*option);
    // Emitted even when the command was locked, so whatever the user clicked is shown again in the
    // unchanged state.
    emit changed();
}

void OptionsController::TogglePreventCheating()
{
    m_states.preventCheating = !m_states.preventCheating;
    m_commands.setPreventCheating(m_states.preventCheating);
    emit changed();
}

void OptionsController::Mogelnverhindern1Click(PasswordPort& form, Prompter& prompter,
                                               const InterfaceTexts& texts)
{
    const PasswordDecision decision =
        AskPassword(m_settings.line(SettingsList::Password), form, prompter, texts);
    // A cancelled or refused password still emits changed(), so the command's check mark returns
    // to the current state.
    if (!decision.allowed) {
        emit changed();
        return;
    }
    // The password line is set before the save, because AskPassword may have replaced an old-form
    // value or set a new one, and either must reach the file.
    m_settings.setLine(SettingsList::Password, decision.storedValue);
    TogglePreventCheating();
    // Written after the toggle, so the file holds the new prevention state along with the current
    // sound and case lines.
    m_states.writeOnPreventCheating(m_settings);
    const FileResult saved = m_settings.Save(m_settingsPath);
    if (!saved.ok()) {
        prompter.message(Prompter::Kind::Warning, Prompter::ProgramCaption(),
                         FileProblems::message(QStringLiteral("TTavoForm.SettingsNotSaved.message"),
                                               saved, texts));
    }
}

void OptionsController::PlayIfSoundOn(const QString& path)
{
    if (m_states.sound)
        m_player.play(path);
}
