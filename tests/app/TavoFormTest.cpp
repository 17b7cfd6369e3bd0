/*
 * Drives the main window end to end over a temporary program folder. Each test builds TTavoForm
 * with two helpers. A scripted prompter supplies file choices, answers and input, and records each
 * message. A fake player records the sounds played. Tests write Tavo.ini before the window starts
 * and read it back after close() to see what was kept. They cover menus, interface languages,
 * runtime folders, cheating prevention with its password form, placement, child windows in the MDI
 * area and a questionnaire named at start. Modal dialogs are answered by zero-delay timers that
 * fire inside their event loops.
 */
#include "app/forms/TavoForm.h"

#include "FakeSoundPlayer.h"
#include "Fixtures.h"
#include "HeldToFilePermissions.h"
#include "ScriptedPrompter.h"
#include "app/forms/HelpForm.h"
#include "app/forms/InfoForm.h"
#include "app/forms/PasswordForm.h"
#include "composer/forms/TavoComposeForm.h"
#include "composer/forms/ZoomForm.h"
#include "languages/forms/WindowTexts.h"
#include "lesson/TestSession.h"
#include "lesson/forms/AuswahlForm.h"
#include "lesson/forms/TavoMainForm.h"
#include "record/forms/ScDataForm.h"
#include "record/forms/ScoreForm.h"
#include "spelling/SpellLanguageChoice.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The prompter and player are members, so they outlive each form that a test holds in a local.
class TavoFormTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The two built-in language files are copied into the program folder so that switching
        // languages and loading a file find them. A failed copy is not checked here.
        for (const char* file : {"English.lgtv", "Deutsch.lgtv"})
            QFile::copy(Fixtures::dataPath(QLatin1String(file)),
                        folder.filePath(QLatin1String(file)));
    }

    // Starts the main window as the program does.
    std::unique_ptr<TTavoForm> start()
    {
        // show() runs what waits for the first showing, such as reporting a start argument that
        // names no file. MakeRuntimeFolders is not called here, so temp/ and Score/ are not made.
        auto form = std::make_unique<TTavoForm>(ProgramFolder(folder.path()), prompter, player);
        form->show();
        return form;
    }
    QString settingsPath() const { return folder.filePath(QStringLiteral("Tavo.ini")); }
    // Starts from an empty SettingsList, so every line not given keeps the content a fresh list
    // has.
    void writeSettings(const QList<std::pair<int, QString>>& lines)
    {
        SettingsList settings;
        for (const auto& [line, text] : lines)
            settings.setLine(line, text);
        ASSERT_TRUE(settings.Save(settingsPath()).ok());
    }
    // Reads the file on disk, not the form's in-memory list, so it shows only what a save actually
    // wrote.
    SettingsList savedSettings() const
    {
        SettingsList settings;
        settings.Load(settingsPath());
        return settings;
    }

    QTemporaryDir folder;
    ScriptedPrompter prompter;
    FakeSoundPlayer player;
};

// Separators become "-" so that an expected string shows where each group breaks.
QStringList objectNamesOf(const QList<QAction*>& actions)
{
    QStringList names;
    for (const QAction* action : actions)
        names.append(action->isSeparator() ? QStringLiteral("-") : action->objectName());
    return names;
}

TEST_F(TavoFormTest, MenusAndToolBarInTheirOrder)
{
    const auto form = start();
    QStringList menus;
    for (const QAction* menu : form->menuBar()->actions())
        menus.append(menu->menu()->objectName());
    // Menus are checked by object name, which stays fixed while their captions follow the
    // language.
    EXPECT_EQ(menus.join(u' '), QStringLiteral("Auswahl Eistellungen Fenster Hilfe"));

    const auto itemsOf = [&form](const char* menu) {
        return objectNamesOf(form->findChild<QMenu*>(QLatin1String(menu))->actions()).join(u' ');
    };
    EXPECT_EQ(itemsOf("Auswahl"),
              QStringLiteral("Tavobeginnen Tavoerstellen Knowledge RList1 - EExit"));
    EXPECT_EQ(
        itemsOf("Eistellungen"),
        QStringLiteral("Tonein1 Casesensitive1 Timelimit1 Allowskip1 MixAnswers1 Noexpl1 "
                       "Mogelnverhindern1 - Uebungsdaten - English Deutsch other1 Language1"));
    EXPECT_EQ(itemsOf("Fenster"), QStringLiteral("nebeneinander1 Kaskade1 Symboleanordnen1"));
    EXPECT_EQ(itemsOf("Hilfe"), QStringLiteral("Help1 ReadMe Info1"));

    QStringList tools;
    const QToolBar* bar = form->findChild<QToolBar*>(QStringLiteral("ToolBar1"));
    for (QAction* action : bar->actions()) {
        const QWidget* widget = bar->widgetForAction(action);
        // The tool bar holds widgets, so the names come from each action's widget. An entry whose
        // widget has an empty name shows as the double space before ToolButton13.
        tools.append(action->isSeparator() ? QStringLiteral("-") : widget->objectName());
    }
    EXPECT_EQ(tools.join(u' '),
              QStringLiteral("ToolButton1 ToolButton3 - ToolButton4 ToolButton5 - ToolButton7 - "
                             "ToolButton9 - ToolButton10 ToolButton18 - ToolButton15 RxSpinEdit3 - "
                             "ToolButton11  ToolButton13"));
    EXPECT_EQ(form->timeLimitSpinEdit()->width(), 60);
}

// Every row of the table whose window exists reaches its control, in both built-in languages.
TEST_F(TavoFormTest, EveryTextReachesItsControl)
{
    // No composer exists until Create is used, so one is made directly from the form's composer
    // context to check its texts.
    const auto form = start();
    TTavoComposeForm composer(form->composerContext());
    const struct {
        const char* windowClass;
        QWidget* window;
    } windows[] = {
        {"TTavoForm", form.get()},
        {"TPasswordForm", form->findChild<TPasswordForm*>()},
        {"TInfoForm", form->findChild<TInfoForm*>()},
        {"THelpForm", form->helpForm()},
        {"TTavoComposeForm", &composer},
    };
    // German comes first, then English, so each pass starts from the texts the other language set.
    // A control left unchanged would then show the wrong language.
    for (void (InterfaceLanguage::*apply)() :
         {&InterfaceLanguage::ApplyGermanTexts, &InterfaceLanguage::ApplyEnglishTexts}) {
        (form->language().*apply)();
        int checked = 0;
        for (const auto& [windowClass, window] : windows) {
            ASSERT_NE(window, nullptr) << windowClass;
            const auto texts = form->language().texts().windowTexts(QLatin1String(windowClass));
            for (const InterfaceTexts::WindowText& text : texts) {
                if (text.property != QLatin1String("caption") &&
                    text.property != QLatin1String("hint"))
                    continue; // texts the window reads itself, such as messages
                SCOPED_TRACE(QStringLiteral("%1.%2.%3")
                                 .arg(QLatin1String(windowClass), text.control, text.property)
                                 .toStdString());
                // An empty control name addresses the window itself.
                QObject* target =
                    text.control.isEmpty() ? window : window->findChild<QObject*>(text.control);
                ASSERT_NE(target, nullptr);
                QString shown;
                // A hint splits into a short part for the tooltip and a long part for the status
                // tip. A caption lands on a menu or group box title, on a top-level window's
                // title, or otherwise on the text property.
                if (text.property == QLatin1String("hint")) {
                    shown = target->property("toolTip").toString();
                    EXPECT_EQ(target->property("statusTip").toString(),
                              WindowTexts::longHint(text.text));
                    EXPECT_EQ(shown, WindowTexts::shortHint(text.text));
                } else if (auto* menu = qobject_cast<QMenu*>(target)) {
                    EXPECT_EQ(menu->title(), text.text);
                } else if (auto* group = qobject_cast<QGroupBox*>(target)) {
                    EXPECT_EQ(group->title(), text.text);
                } else if (target->isWidgetType() && static_cast<QWidget*>(target)->isWindow()) {
                    EXPECT_EQ(static_cast<QWidget*>(target)->windowTitle(), text.text);
                } else {
                    EXPECT_EQ(target->property("text").toString(), text.text);
                }
                ++checked;
            }
        }
        // A floor on the rows checked catches a table lookup that finds few or no rows for a
        // window.
        EXPECT_GT(checked, 60);
    }
}

TEST_F(TavoFormTest, SwitchingLanguageChangesEveryWindowAndTheSettings)
{
    auto form = start();
    // The same action object is read before and after the switch, so its texts must change in
    // place.
    QAction* startItem = form->action(Command::Start);
    EXPECT_EQ(startItem->text(), QStringLiteral("Start &Tavo"));
    form->action(Command::Deutsch)->trigger();
    EXPECT_EQ(startItem->text(), QStringLiteral("&Tavo starten"));
    EXPECT_EQ(form->findChild<QMenu*>(QStringLiteral("Auswahl"))->title(),
              QStringLiteral("Auswahl"));
    EXPECT_EQ(
        form->findChild<TPasswordForm*>()->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
        QStringLiteral("Bitte Passwort eingeben!"));
    EXPECT_EQ(form->timeLimitSpinEdit()->toolTip(), QStringLiteral("Zeitlimite in Min"));
    // The language items behave as a group with one checked, and their own captions stay in their
    // own language.
    EXPECT_TRUE(form->action(Command::Deutsch)->isChecked());
    EXPECT_FALSE(form->action(Command::English)->isChecked());
    EXPECT_EQ(form->action(Command::English)->text(), QStringLiteral("&English"));
    // The settings line changes in memory at once. The restart below reads it from the file
    // written at close.
    EXPECT_EQ(form->settings().line(SettingsList::Language), QStringLiteral("Deutsch"));

    form->close();
    form = start();
    EXPECT_EQ(form->action(Command::Start)->text(), QStringLiteral("&Tavo starten"))
        << "the next start remembers German";
}

TEST_F(TavoFormTest, ALanguageFileIsLoadedFromTheMenuAndRemembered)
{
    auto form = start();
    // The item for a loaded file stays hidden until a file has been chosen.
    EXPECT_FALSE(form->action(Command::OtherLanguage)->isVisible());
    const QString file = folder.filePath(QStringLiteral("Deutsch.lgtv"));
    prompter.thenChooseFile(file);
    // Language opens a file dialog, answered here with the copied German file.
    form->action(Command::Language)->trigger();
    ASSERT_EQ(prompter.prompts().size(), 1);
    EXPECT_EQ(prompter.prompts().first().fileDialog.filter,
              QStringLiteral("interface language file|*.lgtv"));
    QAction* other = form->action(Command::OtherLanguage);
    EXPECT_TRUE(other->isVisible());
    EXPECT_TRUE(other->isChecked());
    // The item shows the file's base name, while the settings line holds the full path.
    EXPECT_EQ(other->text(), QStringLiteral("Deutsch"));
    EXPECT_EQ(form->action(Command::Exit)->text(), QStringLiteral("beenden"))
        << "a language file gives Exit the text of slot 77";
    EXPECT_EQ(form->action(Command::Start)->toolTip(), QStringLiteral("&Tavo starten"))
        << "and Start its caption as hint";
    EXPECT_EQ(form->settings().line(SettingsList::Language), file);

    form->action(Command::English)->trigger();
    EXPECT_TRUE(other->isVisible());
    EXPECT_EQ(form->settings().line(SettingsList::Language), QStringLiteral("English"));
    // Choosing English keeps the loaded file's item available. Applying that item again restores
    // its texts, but the settings stay on English.
    other->trigger();
    EXPECT_EQ(form->action(Command::Exit)->text(), QStringLiteral("beenden"));
    EXPECT_EQ(form->settings().line(SettingsList::Language), QStringLiteral("English"))
        << "applying the loaded file again does not name it in the settings";

    // The first Language run has no file scripted, and the second picks the file again. So the
    // path is in the settings when the window closes, and the restart loads that file.
    form->action(Command::Language)->trigger();
    prompter.thenChooseFile(file);
    form->action(Command::Language)->trigger();
    form->close();
    form = start();
    EXPECT_EQ(form->action(Command::Exit)->text(), QStringLiteral("beenden"));
    EXPECT_TRUE(form->action(Command::OtherLanguage)->isChecked());
}

// The main window shows without what only later commands need: the results table, the lesson
// choice, the zoom window and the list of installed dictionaries are made when first used.
TEST_F(TavoFormTest, WhatLaterCommandsNeedIsMadeWhenFirstUsed)
{
    writeSettings({{SettingsList::SpellLanguage, QStringLiteral("a dictionary not listed yet")},
                   {SettingsList::SpellerType, QStringLiteral("sptISpell")}});
    auto form = start();
    // None of these children exists right after start.
    EXPECT_EQ(form->findChild<TScoreForm*>(), nullptr);
    EXPECT_EQ(form->findChild<TAuswahlForm*>(), nullptr);
    EXPECT_EQ(form->findChild<TZoomForm*>(), nullptr);
    // Closing without ever building the dictionary list writes the spell language line back as it
    // was read.
    form->close();
    EXPECT_EQ(savedSettings().line(SettingsList::SpellLanguage),
              QStringLiteral("a dictionary not listed yet"))
        << "a choice never listed stays as it was";

    form = start();
    // Create opens a composer, which uses the zoom window, so the zoom window exists only from now
    // on.
    form->action(Command::Create)->trigger();
    EXPECT_NE(form->findChild<TZoomForm*>(), nullptr) << "a composer uses the zoom window";
    // Repeated calls return the same object and add no second child.
    EXPECT_EQ(form->scoreForm(), form->scoreForm());
    EXPECT_EQ(form->findChildren<TScoreForm*>().size(), 1);
    EXPECT_EQ(&form->lessonChoice(), &form->lessonChoice());
    EXPECT_EQ(form->findChildren<TAuswahlForm*>().size(), 1);
}

// No later step completes the window: its dialogs and its language are there once it is made, so
// a command reached at once cannot find a dialog missing.
TEST_F(TavoFormTest, IsWholeOnceMade)
{
    writeSettings({{SettingsList::Language, QStringLiteral("Deutsch")}});
    // The form is constructed without show(), so the German texts and the info and password
    // dialogs must already exist.
    TTavoForm form(ProgramFolder(folder.path()), prompter, player);
    EXPECT_EQ(form.action(Command::Start)->text(), QStringLiteral("&Tavo starten"));
    EXPECT_NE(form.findChild<TInfoForm*>(), nullptr);
    auto* passwordForm = form.findChild<TPasswordForm*>();
    ASSERT_NE(passwordForm, nullptr);

    // Triggering opens the password form modally and blocks. The zero-delay timer runs inside that
    // event loop and presses OK with the fields left empty.
    QTimer::singleShot(0, passwordForm, [passwordForm] {
        passwordForm->findChild<QPushButton*>(QStringLiteral("OK"))->click();
    });
    form.action(Command::PreventCheating)->trigger();
    EXPECT_TRUE(form.action(Command::PreventCheating)->isChecked());
    // The file is read before any close, so switching the option must have saved it at once.
    EXPECT_EQ(savedSettings().line(SettingsList::PreventCheating),
              QStringLiteral("Mogeln verhindern"));
}

// Settings line 3 holds Windows-1252 text: a path outside it would be read back at the next start
// as another path, one that names no file.
TEST_F(TavoFormTest, ALanguageFileWhosePathTheSettingsCannotHoldIsNotRemembered)
{
    writeSettings({{SettingsList::Language, QStringLiteral("Deutsch")}});
    const QString greekFolder = QStringLiteral("\u0395\u03BB\u03BB\u03B7\u03BD\u03B9\u03BA\u03AC");
    ASSERT_TRUE(QDir(folder.path()).mkdir(greekFolder));
    const QString path = folder.filePath(greekFolder + QStringLiteral("/Deutsch.lgtv"));
    ASSERT_TRUE(QFile::copy(Fixtures::dataPath(QStringLiteral("Deutsch.lgtv")), path));
    auto form = start();
    prompter.thenChooseFile(path);
    form->action(Command::Language)->trigger();
    // The warning is in German because the settings name German, and it ends with the path.
    EXPECT_EQ(
        prompter.messageTexts(),
        QStringList{QStringLiteral("Der Pfad dieser Sprachdatei enth\u00E4lt Zeichen, die in der "
                                   "Einstellungsdatei nicht gespeichert werden k\u00F6nnen; der "
                                   "n\u00E4chste Start von Tavo kennt diese Sprache daher "
                                   "nicht:\r\n") +
                    path});
    EXPECT_EQ(form->action(Command::Exit)->text(), QStringLiteral("beenden"))
        << "the language file is in force for this run";
    form->close();
    // The line keeps the last language that the settings can hold.
    EXPECT_EQ(savedSettings().line(SettingsList::Language), QStringLiteral("Deutsch"));

    form = start();
    // Both starts share the prompter, so a count still at one means the restart raised no message.
    EXPECT_EQ(prompter.messageTexts().size(), 1) << "the next start finds its language";
    EXPECT_EQ(form->action(Command::Start)->text(), QStringLiteral("&Tavo starten"));
}

// The program cannot run without temp/ and Score/; a folder that cannot be made is reported in
// the interface language of the settings.
TEST_F(TavoFormTest, TheFoldersItWritesIntoAreMadeOrReportedInTheChosenLanguage)
{
    writeSettings({{SettingsList::Language, QStringLiteral("Deutsch")}});
    {
        // The folder "fresh" does not exist yet. Only MakeRuntimeFolders creates it, with temp/,
        // Score/ and an empty Tavo.ini, and it raises no message.
        TTavoForm form(ProgramFolder(folder.filePath(QStringLiteral("fresh"))), prompter, player);
        EXPECT_TRUE(form.MakeRuntimeFolders());
        EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("fresh/temp"))).isDir());
        EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("fresh/Score"))).isDir());
        EXPECT_EQ(QFileInfo(folder.filePath(QStringLiteral("fresh/Tavo.ini"))).size(), 0)
            << "the settings file is made with the folders";
        EXPECT_TRUE(prompter.prompts().isEmpty());
    }

    // A file named Score blocks making that folder. So the second form fails and reports it in
    // German, taken from the root folder's settings.
    Fixtures::writeFile(folder.filePath(QStringLiteral("Score")),
                        "a file where the folder belongs");
    TTavoForm form(ProgramFolder(folder.path()), prompter, player);
    EXPECT_FALSE(form.MakeRuntimeFolders());
    const QString notMade = QStringLiteral("Tavo kann ohne diesen Ordner nicht starten:\r\n") +
                            folder.filePath(QStringLiteral("Score/")) +
                            QStringLiteral("\r\nDer Ordner konnte nicht erstellt werden: ");
    ASSERT_EQ(prompter.messageTexts().size(), 1);
    EXPECT_TRUE(prompter.messageTexts().first().startsWith(notMade))
        << prompter.messageTexts().first().toStdString();
    // The system's reason follows the fixed text, which makes the message longer than its expected
    // start.
    EXPECT_GT(prompter.messageTexts().first().size(), notMade.size())
        << "the system's words follow";
    EXPECT_EQ(prompter.prompts().last().kind, Prompter::Kind::Error);
}

// A start that fails leaves the program folder as it found it: no settings file, no folder.
TEST_F(TavoFormTest, AStartThatFailsWritesNothing)
{
    const QString programDir = folder.filePath(QStringLiteral("failing"));
    // The program folder holds only a file named Score.
    Fixtures::writeFile(programDir + QStringLiteral("/Score"), "a file where the folder belongs");
    {
        TTavoForm form{ProgramFolder(programDir), prompter, player};
        EXPECT_FALSE(form.MakeRuntimeFolders());
    }
    EXPECT_EQ(prompter.messageTexts().size(), 1);
    // Hidden entries count too, so only the blocking file may remain: no settings file, no temp/
    // and no Score folder.
    EXPECT_EQ(QDir(programDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("Score")});
}

// A settings file that is there but cannot be read holds settings the program does not know: it
// says so once and leaves the file as it is for the whole run, even when an option is switched.
TEST_F(TavoFormTest, ASettingsFileThatCannotBeReadIsReportedAndNeverWritten)
{
    // Lines 3, 6 and 7: German, cheating prevention on, a password; then a line of its own.
    const QByteArray settingsBytes = "own font\r\n\r\n\r\nDeutsch\r\n\r\n\r\n"
                                     "Mogeln verhindern\r\n503622\r\nan extra line\r\n";
    // These are two ways the settings path can exist yet not be read. One is a folder whose bytes
    // sit in a file inside it. The other is the file itself with every permission bit cleared.
    const struct {
        const char* name;
        bool isFolder;
        QString what;
    } cases[] = {
        {"a folder of that name", true, QStringLiteral("It is a folder, not a file: ")},
        {"a file without read permission", false, QStringLiteral("The file could not be read: ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own prompter and folder, so message counts and files start fresh each
        // round.
        ScriptedPrompter casePrompter;
        QTemporaryDir programDir;
        const QString path = programDir.filePath(QStringLiteral("Tavo.ini"));
        const QString inside = programDir.filePath(QStringLiteral("Tavo.ini/kept.txt"));
        if (c.isFolder) {
            Fixtures::writeFile(inside, settingsBytes);
        } else {
            Fixtures::writeFile(path, settingsBytes);
            ASSERT_TRUE(QFile::setPermissions(path, {}));
        }
        {
            const HeldToFilePermissions held;
            TTavoForm form(ProgramFolder(programDir.path()), casePrompter, player);
            form.show();
            const QString unreadable =
                QStringLiteral("Tavo cannot read its options file, so it starts with the standard "
                               "options and will not change the file in this run:\r\n") +
                path + QStringLiteral("\r\n") + c.what;
            // Exactly one message appears at construction, naming the path and the reason.
            EXPECT_EQ(casePrompter.messageTexts().size(), 1);
            EXPECT_TRUE(casePrompter.messageTexts().value(0).startsWith(unreadable))
                << casePrompter.messageTexts().value(0).toStdString();
            // The bytes have prevention on, but unread settings give the standard options, where
            // it is off.
            EXPECT_FALSE(form.action(Command::PreventCheating)->isChecked())
                << "the standard options";

            auto* passwordForm = form.findChild<TPasswordForm*>();
            // OK with empty fields switches prevention on in memory. Saving that change fails and
            // says so in a second message.
            QTimer::singleShot(0, passwordForm, [passwordForm] {
                passwordForm->findChild<QPushButton*>(QStringLiteral("OK"))->click();
            });
            form.action(Command::PreventCheating)->trigger();
            EXPECT_TRUE(form.action(Command::PreventCheating)->isChecked());
            EXPECT_EQ(casePrompter.messageTexts().size(), 2);
            EXPECT_TRUE(casePrompter.messageTexts().value(1).startsWith(
                QStringLiteral("The options could not be saved, so the next start of Tavo will not "
                               "know this change:\r\n") +
                path + QStringLiteral("\r\n") + c.what))
                << casePrompter.messageTexts().value(1).toStdString();
            form.close();
            EXPECT_EQ(casePrompter.messageTexts().size(), 2) << "closing says nothing more";
        }
        // After the form is gone, the bytes must be exactly as written, and no other file may
        // appear. In the folder case Tavo.ini is itself a folder, so no file is listed at all.
        QFile kept(c.isFolder ? inside : path);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), settingsBytes);
        EXPECT_EQ(QDir(programDir.path()).entryList(QDir::Files),
                  c.isFolder ? QStringList() : QStringList{QStringLiteral("Tavo.ini")})
            << "nothing written beside it";
    }
}

TEST_F(TavoFormTest, CheatingPreventionDisablesTheLockedControls)
{
    // With prevention on at start, these commands, the time-limit spin box and ToolButton10 are
    // locked. Sound and no-explanations stay usable, and ToolButton11 shows the on state.
    writeSettings({{SettingsList::PreventCheating, QStringLiteral("Mogeln verhindern")}});
    const auto form = start();
    for (const Command command :
         {Command::CaseSensitive, Command::TimeLimit, Command::AllowSkipping, Command::MixAnswers,
          Command::Create, Command::Knowledge, Command::Memory, Command::ReadMe})
        EXPECT_FALSE(form->action(command)->isEnabled()) << int(command);
    EXPECT_FALSE(form->timeLimitSpinEdit()->isEnabled());
    EXPECT_FALSE(form->findChild<QToolButton*>(QStringLiteral("ToolButton10"))->isEnabled());
    EXPECT_TRUE(form->action(Command::Sound)->isEnabled());
    EXPECT_TRUE(form->action(Command::NoExplanations)->isEnabled());
    EXPECT_TRUE(form->action(Command::PreventCheating)->isChecked());
    EXPECT_TRUE(form->findChild<QToolButton*>(QStringLiteral("ToolButton11"))->isChecked());

    // The password form: a new password is set with two fields.
    auto* passwordForm = form->findChild<TPasswordForm*>();
    // Turning prevention off opens the form in new-password mode with both fields, and equal
    // entries are accepted.
    QTimer::singleShot(0, passwordForm, [passwordForm] {
        passwordForm->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("pw"));
        passwordForm->findChild<QLineEdit*>(QStringLiteral("Edit2"))->setText(QStringLiteral("pw"));
        passwordForm->findChild<QPushButton*>(QStringLiteral("OK"))->click();
    });
    form->action(Command::PreventCheating)->trigger();
    EXPECT_FALSE(form->action(Command::PreventCheating)->isChecked());
    EXPECT_TRUE(form->action(Command::CaseSensitive)->isEnabled());
    EXPECT_TRUE(form->timeLimitSpinEdit()->isEnabled());
    // The password is saved at once in the salted PBKDF2 form.
    EXPECT_TRUE(savedSettings().line(SettingsList::Password).startsWith(QStringLiteral("pbkdf2")));

    // Checking: one field; Cancel refuses and the button stays as the state is.
    QTimer::singleShot(0, passwordForm, [passwordForm] {
        EXPECT_FALSE(passwordForm->findChild<QLineEdit*>(QStringLiteral("Edit2"))->isVisible());
        passwordForm->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    });
    // Turning prevention on again asks in checking mode with a single field. Cancel leaves
    // prevention off and raises no message box.
    form->action(Command::PreventCheating)->trigger();
    EXPECT_FALSE(form->action(Command::PreventCheating)->isChecked());
    EXPECT_TRUE(prompter.prompts().isEmpty());
}

TEST_F(TavoFormTest, ClosingSavesOptionsAndPlacement)
{
    writeSettings({{SettingsList::WindowState, QStringLiteral("wsNormal")},
                   {SettingsList::WindowLeft, QStringLiteral("100")},
                   {SettingsList::WindowTop, QStringLiteral("50")},
                   {SettingsList::WindowWidth, QStringLiteral("600")},
                   {SettingsList::WindowHeight, QStringLiteral("400")},
                   {45, QStringLiteral("a line of another program")}});
    auto form = start();
    EXPECT_EQ(form->geometry(), QRect(100, 50, 600, 400));
    // Each change differs from what the settings gave: skipping on, sound off, and a time limit
    // other than the default.
    form->action(Command::AllowSkipping)->trigger();
    form->action(Command::Sound)->trigger();
    form->timeLimitSpinEdit()->setValue(20);
    form->close();

    const SettingsList saved = savedSettings();
    EXPECT_EQ(saved.line(SettingsList::WindowState), QStringLiteral("wsNormal"));
    EXPECT_EQ(saved.line(SettingsList::WindowWidth), QStringLiteral("600"));
    EXPECT_EQ(saved.line(SettingsList::AllowSkipping), QStringLiteral("Allow skiping"));
    EXPECT_EQ(saved.line(SettingsList::Sound), QStringLiteral("sound off"));
    EXPECT_EQ(saved.line(SettingsList::TimeLimitMinutes), QStringLiteral("20"));
    EXPECT_EQ(saved.line(45), QStringLiteral("a line of another program"));

    form = start();
    EXPECT_TRUE(form->action(Command::AllowSkipping)->isChecked());
    EXPECT_FALSE(form->action(Command::Sound)->isChecked());
    EXPECT_EQ(form->timeLimitSpinEdit()->value(), 20);
}

// Holds the lines written before start and the choice expected after it. A null expectation means
// the first listed dictionary.
struct SpellSettingsCase {
    const char* name;
    const char* line8;
    const char* line22;
    const char* chosenName;
    const char* chosenType;
};

// Lets googletest print a case by its name in failure output.
void PrintTo(const SpellSettingsCase& c, std::ostream* out)
{
    *out << c.name;
}

class SpellSettings : public TavoFormTest, public testing::WithParamInterface<SpellSettingsCase> {};

// With the dictionaries scripts/install-deps installs: German (Germany) is there for both kinds.
TEST_P(SpellSettings, RestoredAtShowAndWrittenAtClosing)
{
    // The saved choice is read after show, and closing must then write the same name and type to
    // both lines.
    const SpellSettingsCase& c = GetParam();
    writeSettings({{SettingsList::SpellLanguage, QString::fromLatin1(c.line8)},
                   {SettingsList::SpellerType, QString::fromLatin1(c.line22)}});
    auto form = start();
    const SpellLanguageChoice& choice = form->spellLanguages();
    ASSERT_NE(choice.current(), nullptr);
    // No name stored: the first entry, whichever dictionaries the machine has.
    const QString name =
        c.chosenName ? QString::fromLatin1(c.chosenName) : choice.languages().first().name;
    const QString type = c.chosenType ? QString::fromLatin1(c.chosenType)
                                      : spellerTypeName(choice.languages().first().type);
    EXPECT_EQ(choice.savedName(), name);
    EXPECT_EQ(choice.savedType(), type);
    form->close();
    const SettingsList saved = savedSettings();
    EXPECT_EQ(saved.line(SettingsList::SpellLanguage), name);
    EXPECT_EQ(saved.line(SettingsList::SpellerType), type);
}

// A stored name with a known type keeps that type. With an unknown type the expected type is
// sptISpell. Empty lines expect English (United States) with sptMSOffice.
INSTANTIATE_TEST_SUITE_P(
    InstalledDictionaries, SpellSettings,
    testing::Values(SpellSettingsCase{"NameAndType", "German (Germany)", "sptISpell",
                                      "German (Germany)", "sptISpell"},
                    SpellSettingsCase{"OfficeKindFirst", "German (Germany)", "sptMSOffice",
                                      "German (Germany)", "sptMSOffice"},
                    SpellSettingsCase{"UnknownTypeKeepsTheLastOfTheName", "German (Germany)",
                                      "sptOther", "German (Germany)", "sptISpell"},
                    SpellSettingsCase{"EmptyKeepsTheFirst", "", "", "English (United States)",
                                      "sptMSOffice"}));

// A child window that records its closing, and may refuse it.
class ChildWindow : public QWidget {
public:
    // The list is held by reference and must outlive the window. refuse makes the window ignore
    // its close.
    ChildWindow(const QString& title, QStringList& closed, bool refuse = false)
        : m_closed(closed)
        , m_refuse(refuse)
    {
        setWindowTitle(title);
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        m_closed.append(windowTitle());
        // The title is recorded before the verdict, so a refused close still shows in the list.
        event->setAccepted(!m_refuse);
    }

private:
    QStringList& m_closed;
    bool m_refuse;
};

TEST_F(TavoFormTest, ClosingTheFrameClosesTheChildrenLastFirst)
{
    auto form = start();
    QStringList closed;
    for (const char* title : {"first", "second"})
        form->mdiArea()->addSubWindow(new ChildWindow(QLatin1String(title), closed))->show();
    EXPECT_TRUE(form->close());
    // The newest child is asked first, then the older one.
    EXPECT_EQ(closed, (QStringList{QStringLiteral("second"), QStringLiteral("first")}));
}

TEST_F(TavoFormTest, AChildThatRefusesKeepsTheFrameOpen)
{
    auto form = start();
    QStringList closed;
    form->mdiArea()->addSubWindow(new ChildWindow(QStringLiteral("first"), closed))->show();
    form->mdiArea()->addSubWindow(new ChildWindow(QStringLiteral("busy"), closed, true))->show();
    // The settings file is removed first, so its absence proves that the refused close saved
    // nothing.
    QFile::remove(settingsPath());
    EXPECT_FALSE(form->close());
    // Children are asked newest first and the refusal stops the round, so "first" is never asked.
    EXPECT_EQ(closed, QStringList{QStringLiteral("busy")});
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(QFileInfo::exists(settingsPath())) << "nothing is saved before the frame closes";
}

TEST_F(TavoFormTest, AMissingLanguageFileAtStartLeavesEnglish)
{
    const QString gone = folder.filePath(QStringLiteral("Gone.lgtv"));
    writeSettings({{SettingsList::Language, gone}});
    const auto form = start();
    EXPECT_EQ(prompter.messageTexts(),
              QStringList{QStringLiteral("Could not find the file:\r\n") + gone});
    EXPECT_EQ(form->action(Command::Start)->text(), QStringLiteral("Start &Tavo"));
    // The missing file is reported, the English texts stay, and the settings line is replaced by
    // English.
    EXPECT_EQ(form->settings().line(SettingsList::Language), QStringLiteral("English"));
}

TEST_F(TavoFormTest, TestsReadTheOptionsWhenTheyNeedThem)
{
    const auto form = start();
    // The environment answers from the form's current options at each call, so later changes reach
    // it.
    TestEnvironment& environment = form->testEnvironment();
    EXPECT_TRUE(environment.caseSensitive());
    form->action(Command::CaseSensitive)->trigger();
    EXPECT_FALSE(environment.caseSensitive());
    form->timeLimitSpinEdit()->setValue(7);
    EXPECT_EQ(environment.timeLimitMinutes(), 7);
    form->action(Command::NoExplanations)->trigger();
    EXPECT_TRUE(environment.noExplanations());

    environment.play(TestEnvironment::Sound::Wrong);
    form->action(Command::Deutsch)->trigger();
    environment.play(TestEnvironment::Sound::Great);
    form->action(Command::Sound)->trigger();
    environment.play(TestEnvironment::Sound::Ok);
    // Sounds are files in the program folder, named by the current language. Wrong plays in
    // English, then Great after the switch to German. Ok, after Sound is off, plays nothing.
    EXPECT_EQ(player.played, (QStringList{folder.filePath(QStringLiteral("No.wav")),
                                          folder.filePath(QStringLiteral("grossartig.wav"))}))
        << "in German, and nothing once Sound is off";
}

// Each window opens inside the visible part of the area, shrunk to fit where it can be; what
// does not fit is reached by the area's scroll bars.
TEST_F(TavoFormTest, ChildWindowsOpenInsideTheVisibleArea)
{
    writeSettings({{SettingsList::WindowState, QStringLiteral("wsNormal")}});
    const auto form = start();
    QMdiArea* area = form->mdiArea();
    EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(area->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    const struct {
        const char* name;
        Command command;
    } windows[] = {
        {"exercise database window", Command::Memory},
        {"test window", Command::Start},
        {"composer", Command::Create},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        form->action(w.command)->trigger();
        QMdiSubWindow* child = area->activeSubWindow();
        ASSERT_NE(child, nullptr);
        // This is the visible part of the area in viewport coordinates, which the child geometry
        // also uses.
        const QRect view = area->viewport()->rect();
        const QSize minimum = child->minimumSizeHint();
        // A window whose smallest size fits must lie wholly inside. One that cannot fit sits at
        // the origin, and the area must show a scroll bar.
        if (minimum.width() <= view.width() && minimum.height() <= view.height()) {
            EXPECT_TRUE(view.contains(child->geometry()))
                << child->geometry().x() << "," << child->geometry().y() << " " << child->width()
                << "x" << child->height() << " in " << view.width() << "x" << view.height();
        } else {
            EXPECT_EQ(child->pos(), QPoint(0, 0)) << "the title bar in reach";
            // Scroll bars update after layout, so this polls until one is visible or qWaitFor's
            // default timeout ends.
            EXPECT_TRUE(QTest::qWaitFor([&] {
                return area->horizontalScrollBar()->isVisible() ||
                       area->verticalScrollBar()->isVisible();
            }));
        }
    }
}

// Each use of Memory, by the menu or the tool bar, opens another exercise database window.
TEST_F(TavoFormTest, MemoryOpensANewExerciseDatabaseWindowEachTime)
{
    const auto form = start();
    QAction* memory = form->action(Command::Memory);
    ASSERT_TRUE(memory->isEnabled());
    memory->trigger();
    // ToolButton7 on the tool bar runs the same command as the menu item.
    form->findChild<QToolButton*>(QStringLiteral("ToolButton7"))->click();

    const QList<QMdiSubWindow*> children = form->mdiArea()->subWindowList();
    ASSERT_EQ(children.size(), 2);
    for (QMdiSubWindow* child : children) {
        EXPECT_NE(qobject_cast<TScDataForm*>(child->widget()), nullptr);
        EXPECT_EQ(child->windowTitle(), QStringLiteral("Memory: trainig record"));
    }
    // The window opened last is the active one.
    EXPECT_EQ(form->mdiArea()->activeSubWindow(), children.last());
    EXPECT_TRUE(prompter.prompts().isEmpty());

    children.first()->close();
    // Closing only schedules deletion, and sending the deferred deletes removes the closed window
    // from the list.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(form->mdiArea()->subWindowList(), QList<QMdiSubWindow*>{children.last()});
}

TEST_F(TavoFormTest, ResultsTableShowsTheOneResultsWindowModallyWithItsText)
{
    const auto form = start();
    TScoreForm* results = form->scoreForm();
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(form->action(Command::ResultsTable)->isEnabled());
    // The text is set before showing, to check that it is kept after each OK.
    results->setQuestionnaireFile(QStringLiteral("Geography.tve"));
    for (QObject* trigger :
         {static_cast<QObject*>(form->action(Command::ResultsTable)),
          static_cast<QObject*>(form->findChild<QToolButton*>(QStringLiteral("ToolButton5")))}) {
        bool shownModally = false;
        // The timer fires inside the modal loop that trigger or click starts. It records whether
        // the results window is the active modal widget there, then closes it with OK.
        QTimer::singleShot(0, results, [&] {
            shownModally = results->isVisible() && QApplication::activeModalWidget() == results;
            results->findChild<QPushButton*>(QStringLiteral("OK"))->click();
        });
        if (auto* action = qobject_cast<QAction*>(trigger))
            action->trigger();
        else
            qobject_cast<QToolButton*>(trigger)->click();
        EXPECT_TRUE(shownModally);
        EXPECT_FALSE(results->isVisible());
        EXPECT_EQ(results->questionnaireFile(), QStringLiteral("Geography.tve"))
            << "the box keeps its text between showings";
    }
    // Both ways show the one window, never a second.
    EXPECT_EQ(form->findChildren<TScoreForm*>().size(), 1);
    EXPECT_TRUE(prompter.prompts().isEmpty()) << "no record yet is no fault";
}

// Each use of Create, by the menu or the tool bar, opens another composer with a document of its
// own; closing the main window closes them through their save question.
TEST_F(TavoFormTest, CreateOpensAComposerEachTime)
{
    const auto form = start();
    QAction* create = form->action(Command::Create);
    ASSERT_TRUE(create->isEnabled());
    create->trigger();
    // Only a tool bar directly under the main window can match, not one of that name deeper in the
    // tree.
    form->findChild<QToolBar*>(QStringLiteral("ToolBar1"), Qt::FindDirectChildrenOnly)
        ->findChild<QToolButton*>(QStringLiteral("ToolButton3"))
        ->click();

    const QList<QMdiSubWindow*> children = form->mdiArea()->subWindowList();
    ASSERT_EQ(children.size(), 2);
    QList<TTavoComposeForm*> composers;
    for (QMdiSubWindow* child : children) {
        composers.append(qobject_cast<TTavoComposeForm*>(child->widget()));
        ASSERT_NE(composers.last(), nullptr);
        EXPECT_EQ(child->windowTitle(), QStringLiteral("XXX - Questionnaire compose"));
    }
    // Each composer edits its own document object.
    EXPECT_NE(&composers[0]->editing(), &composers[1]->editing());

    auto* question = composers[0]->findChild<QLineEdit*>(QStringLiteral("FrageEdit"));
    question->setText(QStringLiteral("Unsaved"));
    // Two edits leave the first composer's document changed, so closing asks the save question.
    composers[0]->findChild<QSpinBox*>(QStringLiteral("SpinEdit1"))->setValue(2);
    // Cancel stops the close and the main window stays open.
    prompter.thenAnswer(Prompter::Button::Cancel);
    EXPECT_FALSE(form->close()) << "the composer keeps its work and the program runs on";
    EXPECT_EQ(
        prompter.messageTexts(),
        QStringList(QStringLiteral("The file XXX has been changed. Do you want to save it?")));
    // No discards the changes, and the close completes.
    prompter.thenAnswer(Prompter::Button::No);
    EXPECT_TRUE(form->close());
}

// Each use of Start, by the menu or the tool bar, opens another test window, which asks for its
// questionnaire.
TEST_F(TavoFormTest, StartOpensATestWindowEachTime)
{
    const auto form = start();
    QAction* startItem = form->action(Command::Start);
    ASSERT_TRUE(startItem->isEnabled());
    auto* startButton = form->findChild<QToolButton*>(QStringLiteral("ToolButton1"));
    startButton->click();
    startItem->trigger();

    const QList<QMdiSubWindow*> children = form->mdiArea()->subWindowList();
    ASSERT_EQ(children.size(), 2);
    for (QMdiSubWindow* child : children)
        EXPECT_NE(qobject_cast<TTavoMainForm*>(child->widget()), nullptr);
    // Counts the open-file dialogs asked so far. Each test window asks after it opens, so the
    // count is polled rather than read once.
    const auto fileDialogs = [this] {
        return std::count_if(prompter.prompts().begin(), prompter.prompts().end(),
                             [](const ScriptedPrompter::Prompt& prompt) {
                                 return prompt.type == ScriptedPrompter::Type::OpenFile;
                             });
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return fileDialogs() == 2; }));

    // A test window's open button bears the name of the main window's Start button: a change of
    // language reaches each with its own text.
    form->action(Command::Deutsch)->trigger();
    // Two buttons share the name ToolButton1. The main one takes the Start command's hint, while
    // the test window's keeps its own text.
    EXPECT_EQ(startButton->toolTip(), startItem->toolTip());
    EXPECT_EQ(
        children[0]->widget()->findChild<QToolButton*>(QStringLiteral("ToolButton1"))->toolTip(),
        QStringLiteral("Open file"));
}

// A questionnaire named on the command line is taken by the first test window, without the open
// dialog.
TEST_F(TavoFormTest, AQuestionnaireNamedAtStartOpensInAFirstTestWindow)
{
    const QString questionnaire = folder.filePath(QStringLiteral("Geography.tve"));
    ASSERT_TRUE(
        QFile::copy(Fixtures::dataPath(QStringLiteral("Tavo Files/Geography.tve")), questionnaire));
    // This is the name asked when the test begins, and it appears in the window title.
    prompter.thenInput(QStringLiteral("Anna"));
    auto form = std::make_unique<TTavoForm>(ProgramFolder(folder.path()), prompter, player);
    ASSERT_TRUE(form->MakeRuntimeFolders());
    form->setStartFile(questionnaire);
    form->show();

    // The test window opens after show, so this waits until the first child has a running session.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QList<QMdiSubWindow*> children = form->mdiArea()->subWindowList();
        auto* test =
            children.isEmpty() ? nullptr : qobject_cast<TTavoMainForm*>(children[0]->widget());
        return test && test->session();
    }));
    EXPECT_EQ(form->mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(form->mdiArea()->subWindowList()[0]->windowTitle(),
              QStringLiteral("Geography.tve - Anna - Tavo"));
    for (const ScriptedPrompter::Prompt& prompt : prompter.prompts())
        EXPECT_NE(prompt.type, ScriptedPrompter::Type::OpenFile);
    // The first test window has taken the start file, so nothing is left.
    EXPECT_EQ(form->takeStartFile(), QString());
}

// A name on the command line that is no file is reported once the main window shows; no test
// window opens, and the main window stays.
TEST_F(TavoFormTest, AStartArgumentThatNamesNoFileIsReported)
{
    const struct {
        const char* name;
        QString argument;
    } cases[] = {
        {"a missing file", folder.filePath(QStringLiteral("Gone.tve"))},
        {"a folder", folder.path()},
    };
    // A fresh prompter is used for each case. The form reports the argument only once it shows, so
    // the test waits for the first prompt.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompter casePrompter;
        TTavoForm form(ProgramFolder(folder.path()), casePrompter, player);
        ASSERT_TRUE(form.MakeRuntimeFolders());
        form.setStartArgument(c.argument);
        form.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !casePrompter.prompts().isEmpty(); }));
        EXPECT_EQ(casePrompter.messageTexts(),
                  QStringList{QStringLiteral("Could not find the file:\r\n") + c.argument});
        EXPECT_EQ(casePrompter.prompts().first().kind, Prompter::Kind::Error);
        EXPECT_TRUE(form.mdiArea()->subWindowList().isEmpty());
        EXPECT_TRUE(form.isVisible());
        // A rejected argument leaves no start file behind.
        EXPECT_EQ(form.takeStartFile(), QString());
    }
}

TEST_F(TavoFormTest, AStartArgumentThatNamesAFileIsTheStartFile)
{
    const QString questionnaire = folder.filePath(QStringLiteral("Geography.tve"));
    // An empty file is enough for the argument to be taken.
    Fixtures::writeFile(questionnaire, "");
    const auto form = start();
    // A relative argument is resolved against the current folder when it is set, so restoring the
    // folder afterwards still gives the full path.
    const QString current = QDir::currentPath();
    QDir::setCurrent(folder.path());
    form->setStartArgument(QStringLiteral("Geography.tve"));
    QDir::setCurrent(current);
    EXPECT_EQ(form->takeStartFile(), questionnaire) << "the path the test window can open";
    EXPECT_TRUE(prompter.prompts().isEmpty());
}

TEST_F(TavoFormTest, TheStartFileIsTakenOnce)
{
    const auto form = start();
    form->setStartFile(QStringLiteral("/q/Geography.tve"));
    EXPECT_EQ(form->takeStartFile(), QStringLiteral("/q/Geography.tve"));
    // Taking clears the file, so a second take gives an empty string.
    EXPECT_EQ(form->takeStartFile(), QString());
}

} // namespace
