/*
 * Tests OptionsController against a settings file in a fresh temporary folder. A fake sound
 * player, a scripted password form and a scripted prompter record what they were given. The cases
 * cover toggling each option, the sound marker, the minimum of the minutes spin box, which
 * commands cheating prevention locks, and the password form: first setting, checking, refusing and
 * cancelling. They also cover an older stored form being replaced by a hash, and failed saves
 * reported in English and in German.
 */
#include "app/OptionsController.h"

#include "FakeSoundPlayer.h"
#include "Fixtures.h"
#include "HeldToFilePermissions.h"
#include "ScriptedPasswordForm.h"
#include "ScriptedPrompter.h"
#include "app/OptionsPassword.h"
#include "languages/InterfaceTexts.h"
#include "platform/SettingsList.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Type = ScriptedPrompter::Type;

class OptionsControllerTest : public testing::Test {
protected:
    // Members are built in declaration order, so folder exists before options takes path(). The
    // folder is new, so the settings start without a file.
    OptionsControllerTest() { settings.Load(path()); }

    QString path() const { return folder.filePath(QStringLiteral("Tavo.ini")); }
    SettingsList savedSettings() const
    {
        SettingsList saved;
        saved.Load(path());
        return saved;
    }
    // Runs the cheating-prevention command with the scripted form, prompter and texts, as a click
    // would.
    void preventCheating() { options.Mogelnverhindern1Click(form, prompter, texts); }

    QTemporaryDir folder;
    SettingsList settings;
    FakeSoundPlayer player;
    OptionsController options{settings, path(), player};
    ScriptedPasswordForm form;
    ScriptedPrompter prompter;
    InterfaceTexts texts;
};

TEST_F(OptionsControllerTest, OptionCommandsInvertTheirOption)
{
    // Pairs each command with the OptionStates member it should flip, so one loop checks all six.
    const struct {
        void (OptionsController::*command)();
        bool OptionStates::*option;
    } cases[] = {
        {&OptionsController::Tonein1Click, &OptionStates::sound},
        {&OptionsController::Casesensitive1Click, &OptionStates::caseSensitive},
        {&OptionsController::ToolButton15Click, &OptionStates::timeLimit},
        {&OptionsController::Allowskip1Click, &OptionStates::allowSkipping},
        {&OptionsController::MixAnswers1Click, &OptionStates::mixAnswers},
        {&OptionsController::Noexpl1Click, &OptionStates::noExplanations},
    };
    for (const auto& c : cases) {
        const bool before = options.states().*c.option;
        (options.*c.command)();
        // Each command must flip its option, and a second call must restore it.
        EXPECT_NE(options.states().*c.option, before);
        (options.*c.command)();
        EXPECT_EQ(options.states().*c.option, before);
    }
}

TEST_F(OptionsControllerTest, SwitchingSoundOnMarksTheSettings)
{
    // Sound goes off first, so the marker stays empty and the first PlayIfSoundOn plays nothing.
    options.Tonein1Click();
    EXPECT_EQ(settings.line(SettingsList::SoundMarker), QString());
    options.PlayIfSoundOn(QStringLiteral("/p/ok.wav"));
    options.Tonein1Click();
    // Switching sound back on writes the marker line, and only the file played afterwards is
    // recorded.
    EXPECT_EQ(settings.line(SettingsList::SoundMarker), QStringLiteral("Sound available"));
    options.PlayIfSoundOn(QStringLiteral("/p/No.wav"));
    EXPECT_EQ(player.played, QStringList{QStringLiteral("/p/No.wav")});
}

TEST_F(OptionsControllerTest, SpinBoxMinutesStayAtLeastOne)
{
    // Values below 1 are raised to 1, so 0 and -3 both give 1, while 1 and 90 are kept.
    for (const auto& [typed, minutes] : {std::pair{0, 1}, {-3, 1}, {1, 1}, {90, 90}}) {
        options.RxSpinEdit3Change(typed);
        EXPECT_EQ(options.states().timeLimitMinutes, minutes) << typed;
    }
}

TEST_F(OptionsControllerTest, CheatingPreventionLocksExactlyItsSet)
{
    const Command locked[] = {
        Command::CaseSensitive,    Command::Memory,        Command::Create,
        Command::Knowledge,        Command::ReadMe,        Command::TimeLimit,
        Command::TimeLimitMinutes, Command::AllowSkipping, Command::MixAnswers};
    const Command free[] = {
        Command::Sound,   Command::NoExplanations, Command::Start,          Command::ResultsTable,
        Command::English, Command::Deutsch,        Command::OtherLanguage,  Command::Language,
        Command::Tile,    Command::Cascade,        Command::ArrangeAll,     Command::Help,
        Command::Info,    Command::Exit,           Command::PreventCheating};
    // Commands that need a window are made available first, so that only the lock can disable
    // them.
    for (const Command command : {Command::Start, Command::Create, Command::Knowledge,
                                  Command::ResultsTable, Command::Memory, Command::ReadMe})
        options.setCommandAvailable(command, true);

    options.TogglePreventCheating();
    for (const Command command : locked)
        EXPECT_FALSE(options.commands().isEnabled(command)) << int(command);
    for (const Command command : free)
        EXPECT_TRUE(options.commands().isEnabled(command)) << int(command);

    // While locked, each locked option command, including setting the spin box to 5, must leave
    // the states as they were.
    const OptionStates before = options.states();
    options.Casesensitive1Click();
    options.ToolButton15Click();
    options.RxSpinEdit3Change(5);
    options.Allowskip1Click();
    options.MixAnswers1Click();
    EXPECT_EQ(options.states(), before) << "locked commands change nothing";
    options.Tonein1Click();
    EXPECT_NE(options.states().sound, before.sound) << "sound can still be switched";

    options.TogglePreventCheating();
    for (const Command command : locked)
        EXPECT_TRUE(options.commands().isEnabled(command)) << int(command);
}

TEST_F(OptionsControllerTest, CommandsWithoutTheirWindowStayDisabled)
{
    // Start stays off until its window is available.
    EXPECT_FALSE(options.commands().isEnabled(Command::Start));
    options.setCommandAvailable(Command::Start, true);
    EXPECT_TRUE(options.commands().isEnabled(Command::Start));
    options.TogglePreventCheating();
    // Create never became available here, so it stays off whether or not it is locked.
    EXPECT_FALSE(options.commands().isEnabled(Command::Create)) << "no window and locked";
}

TEST_F(OptionsControllerTest, StartingLockedNeedsNoPassword)
{
    // Settings that already say locked turn the lock on at load without opening the form.
    settings.setLine(SettingsList::PreventCheating, QStringLiteral("Mogeln verhindern"));
    options.loadFromSettings();
    EXPECT_TRUE(options.states().preventCheating);
    EXPECT_FALSE(options.commands().isEnabled(Command::CaseSensitive));
    EXPECT_TRUE(form.modes.isEmpty());
}

TEST_F(OptionsControllerTest, FirstSwitchWithTwoEmptyFieldsSetsNoPassword)
{
    // Two empty entries switch the lock on with no password. The save writes the lock line and the
    // current options.
    form.thenEnter(QString(), QString());
    preventCheating();
    EXPECT_TRUE(options.states().preventCheating);
    // Each entry of form.modes is one opening of the form; true is the mode that sets a password.
    EXPECT_EQ(form.modes, QList<bool>{true});
    const SettingsList saved = savedSettings();
    EXPECT_EQ(saved.line(SettingsList::PreventCheating), QStringLiteral("Mogeln verhindern"));
    EXPECT_EQ(saved.line(SettingsList::Password), QString());
    EXPECT_EQ(saved.line(SettingsList::Sound), QStringLiteral("sound on"));
    EXPECT_EQ(saved.line(SettingsList::CaseSensitive), QStringLiteral("case sensitive"));

    // With no password stored, the next toggle asks to set one again; the matching entries then
    // unlock, and the lock line is saved empty.
    form.thenEnter(QStringLiteral("x"), QStringLiteral("x"));
    preventCheating();
    EXPECT_EQ(form.modes, (QList<bool>{true, true})) << "still no password: set one again";
    EXPECT_FALSE(options.states().preventCheating);
    EXPECT_EQ(savedSettings().line(SettingsList::PreventCheating), QString());
}

TEST_F(OptionsControllerTest, APasswordSetTwiceIsKeptAsAHashAndChecked)
{
    form.thenEnter(QStringLiteral("Lehrer"), QStringLiteral("Lehrer"));
    preventCheating();
    const QString stored = savedSettings().line(SettingsList::Password);
    // The stored value carries the hash prefix rather than the plain text, and matches() checks it
    // against the word.
    EXPECT_TRUE(stored.startsWith(QLatin1String(OptionsPassword::HashPrefix)));
    EXPECT_TRUE(OptionsPassword::matches(QStringLiteral("Lehrer"), stored));

    // A single entry is the checking mode. A wrong word keeps the lock, shows the denial and
    // beeps.
    form.thenEnter(QStringLiteral("rerheL"));
    preventCheating();
    EXPECT_TRUE(options.states().preventCheating) << "an anagram no longer unlocks";
    EXPECT_EQ(prompter.messageTexts(), QStringList{QStringLiteral("Authorisation denied!")});
    EXPECT_EQ(prompter.prompts().first().type, Type::ErrorBeep);

    form.thenEnter(QStringLiteral("Lehrer"));
    preventCheating();
    EXPECT_FALSE(options.states().preventCheating);
    EXPECT_EQ(form.modes, (QList<bool>{true, false, false}));
    // Unlocking leaves the stored hash unchanged.
    EXPECT_EQ(savedSettings().line(SettingsList::Password), stored);
}

TEST_F(OptionsControllerTest, DifferentEntriesRefuse)
{
    // Two different entries refuse to lock, and no password is stored.
    form.thenEnter(QStringLiteral("eins"), QStringLiteral("zwei"));
    preventCheating();
    EXPECT_FALSE(options.states().preventCheating);
    EXPECT_EQ(prompter.messageTexts(),
              QStringList{QStringLiteral("You did not enter twice the same password!")});
    EXPECT_EQ(settings.line(SettingsList::Password), QString());
}

TEST_F(OptionsControllerTest, CancelRefusesSilently)
{
    form.thenCancel();
    preventCheating();
    EXPECT_FALSE(options.states().preventCheating);
    // A cancelled form leaves the lock off and shows nothing.
    EXPECT_TRUE(prompter.prompts().isEmpty());
}

TEST_F(OptionsControllerTest, AnOldPasswordStillWorksAndIsReplaced)
{
    // A password stored in the older scrambled form is put in the settings, and the lock goes on
    // directly without the form.
    settings.setLine(SettingsList::Password,
                     OptionsPassword::ScramblePassword(QStringLiteral("abc")));
    options.TogglePreventCheating();
    form.thenEnter(QStringLiteral("cba"));
    preventCheating();
    // Entering "cba" unlocks against the scrambled "abc". The stored value is then a hash made
    // from "cba" alone.
    EXPECT_FALSE(options.states().preventCheating) << "the old form is checked the old way";
    const QString replaced = savedSettings().line(SettingsList::Password);
    EXPECT_TRUE(replaced.startsWith(QLatin1String(OptionsPassword::HashPrefix)));
    EXPECT_TRUE(OptionsPassword::matches(QStringLiteral("cba"), replaced));
    EXPECT_FALSE(OptionsPassword::matches(QStringLiteral("abc"), replaced));
}

TEST_F(OptionsControllerTest, AFailedSaveIsReported)
{
    QFile::remove(path());
    // A folder with the settings file's name makes the save fail.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Tavo.ini")));
    form.thenEnter(QString(), QString());
    preventCheating();
    EXPECT_TRUE(options.states().preventCheating) << "the switch happens all the same";
    ASSERT_EQ(prompter.messageTexts().size(), 1);
    EXPECT_TRUE(prompter.messageTexts().first().startsWith(
        QStringLiteral("The options could not be saved")));
    EXPECT_TRUE(prompter.messageTexts().first().contains(path()));
    // The failure is one warning, and it names the file.
    EXPECT_EQ(prompter.prompts().last().kind, Prompter::Kind::Warning);
}

// The warning names the file and says in the interface language what went wrong, followed by the
// system's own words for it.
TEST_F(OptionsControllerTest, AFailedSaveIsReportedInTheInterfaceLanguage)
{
    texts.applyBuiltIn(TextTable::Column::German);
    const QString notSaved =
        QStringLiteral("Die Einstellungen konnten nicht gespeichert werden; der n\u00E4chste Start "
                       "von Tavo kennt diese \u00C4nderung nicht:\r\n") +
        path() + QStringLiteral("\r\n");
    {
        // The folder is made read-only for its owner so that writing fails. The old permissions
        // come back before the checks, so the temporary folder can still be removed.
        const QFile::Permissions writable = QFile::permissions(folder.path());
        ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
        const HeldToFilePermissions held;
        form.thenEnter(QString(), QString());
        preventCheating();
        QFile::setPermissions(folder.path(), writable);
    }
    const QString notWritten =
        notSaved + QStringLiteral("Die Datei konnte nicht geschrieben werden: ");
    ASSERT_EQ(prompter.messageTexts().size(), 1);
    EXPECT_TRUE(prompter.messageTexts().first().startsWith(notWritten))
        << prompter.messageTexts().first().toStdString();
    // The system's wording differs from platform to platform, so the test only checks that
    // something follows the lead-in.
    EXPECT_GT(prompter.messageTexts().first().size(), notWritten.size())
        << "the system's words follow";

    QFile::remove(path());
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Tavo.ini")));
    form.thenEnter(QString(), QString());
    preventCheating();
    // For a folder in the way, the whole text is known: the German lead-in followed by the
    // standard library's message for is_a_directory.
    EXPECT_EQ(
        prompter.messageTexts().last(),
        notSaved + QStringLiteral("Es ist ein Ordner, keine Datei: ") +
            QString::fromStdString(std::make_error_code(std::errc::is_a_directory).message()));
}

} // namespace
