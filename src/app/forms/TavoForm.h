#pragma once

#include "app/Commands.h"
#include "app/OptionsController.h"
#include "app/OptionsTestEnvironment.h"
#include "languages/InterfaceLanguage.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsList.h"
#include "platform/forms/PrinterChooser.h"

#include <QHash>
#include <QMainWindow>

#include <memory>

class Prompter;
class QMdiArea;
class QMenu;
class QSpinBox;
class QToolButton;
class SoundPlayer;
class THelpForm;
class TInfoForm;
class TPasswordForm;
class TAuswahlForm;
class TScoreForm;
class LessonChoicePort;
class SpellLanguageChoice;
class MainTestWindowHost;
class TZoomForm;
struct ComposerContext;

// The main window: a frame for test windows, composers and the exercise database window, with the
// menus and tool bar that start them, the options that govern tests and the interface language.
// It owns the settings list, the options and the language for the whole run.
class TTavoForm : public QMainWindow {
    Q_OBJECT

public:
    // Creation, complete before anything can reach the window: loads the settings file, sets the
    // options and window bounds from it, makes the small dialogs of the whole run (the others
    // when first used) and applies the interface language of settings line 3. A settings file that
    // is there but cannot be read is reported now, once; the run then leaves it as it is.
    TTavoForm(const ProgramFolder& programFolder, Prompter& prompter, SoundPlayer& player,
              QWidget* parent = nullptr);
    ~TTavoForm() override;

    // Makes the folders the program writes into (temp/, Score/) and the settings file where it is
    // missing, once the interface language is in force; when a folder cannot be made, says so,
    // writes nothing and returns false: the program cannot run without them.
    bool MakeRuntimeFolders();

    const ProgramFolder& programFolder() const { return m_programFolder; }
    SettingsList& settings() { return m_settings; }
    OptionsController& options() { return m_options; }
    // What every test window reads of the options and plays of the sounds.
    TestEnvironment& testEnvironment() { return m_testEnvironment; }
    InterfaceLanguage& language() { return m_language; }
    QMdiArea* mdiArea() const { return m_mdiArea; }
    QAction* action(Command command) const { return m_actions.value(command); }
    QSpinBox* timeLimitSpinEdit() const { return m_timeLimitSpinEdit; }

    // The first argument of the command line: an existing file is the questionnaire the first
    // test window opens; a name that is no file is reported once the window shows, which then
    // stays alone.
    void setStartArgument(const QString& argument);
    // A questionnaire named on the command line, opened by the first test window.
    void setStartFile(const QString& path) { m_startFile = path; }
    QString takeStartFile() { return std::exchange(m_startFile, QString()); }

    void PlayIfSoundOn(const QString& path) { m_options.PlayIfSoundOn(path); }
    // The results table of the run, made when first used; a test window names its questionnaire
    // in it before showing it.
    TScoreForm* scoreForm();
    // The lesson choice of the run, made when a test window's lesson set-up first asks it.
    LessonChoicePort& lessonChoice();
    PrinterChooser& printerChooser() { return m_printerChooser; }
    // The spell-check languages of the run and the one chosen, which every language chooser
    // shows: the installed dictionaries are listed when a window first needs them, with the
    // choice of settings lines 8 and 22, which closing writes back.
    SpellLanguageChoice& spellLanguages();
    void showHelp(int context);
    THelpForm* helpForm();
    // What a composer takes from the program: folder, language, boxes, settings, spell-check
    // languages and the one zoom window of the run.
    ComposerContext composerContext();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The small dialogs of the run, made with the main window: about window, options password
    // form. The results table, the lesson choice, the zoom window and help are made when first
    // used, so that the main window shows without them.
    void CreateSingleInstances();
    TZoomForm* zoomForm();
    void ApplyStartUpLanguage();
    void buildMenus();
    void buildToolBar();
    QAction* addCommand(QMenu* menu, Command command, const char* objectName, int helpContext = 0);
    QToolButton* addToolButton(Command command, const char* objectName);

    // Moves a child window just opened into the visible part of the area, shrunk to fit where
    // its minimum size allows.
    void placeInView(QWidget* child);
    void refreshOptions();
    void refreshLanguageItems();
    void refreshWindowMenu();
    void arrangeMinimisedWindows();
    void restorePlacement();
    bool closeChildWindows();

    void Timer1Timer();
    void RList1Click();
    void Language1Click();
    void Mogelnverhindern1Click();

    ProgramFolder m_programFolder;
    Prompter& m_prompter;
    SettingsList m_settings;
    OptionsController m_options;
    InterfaceLanguage m_language;
    OptionsTestEnvironment m_testEnvironment;
    QMdiArea* m_mdiArea = nullptr;
    QMenu* m_windowMenu = nullptr;
    QSpinBox* m_timeLimitSpinEdit = nullptr;
    QHash<Command, QAction*> m_actions;
    QList<QAction*> m_childWindowActions;
    TInfoForm* m_infoForm = nullptr;
    TPasswordForm* m_passwordForm = nullptr;
    TScoreForm* m_scoreForm = nullptr;
    TAuswahlForm* m_auswahlForm = nullptr;
    TZoomForm* m_zoomForm = nullptr;
    QtPrinterChooser m_printerChooser;
    std::unique_ptr<THelpForm> m_helpForm;
    std::unique_ptr<SpellLanguageChoice> m_spellLanguages;
    std::unique_ptr<MainTestWindowHost> m_testHost;
    QString m_startFile;
    QString m_missingStartFile;
    bool m_firstShow = true;
};
