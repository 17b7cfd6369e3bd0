/*
 * Builds the main window and owns the settings, options and language for the run. Members are
 * constructed in declaration order, so m_options and m_testEnvironment receive members already
 * built. The constructor loads settings, builds menus and the tool bar, then wires option and
 * language changes to the refresh methods. Dialogs other than the about and password forms are
 * made on first use through their accessors. The first show defers Timer1Timer. closeEvent closes
 * child windows newest first and only then writes placement, options and the spell choice back to
 * the settings file.
 */
#include "app/forms/TavoForm.h"

#include "app/forms/HelpForm.h"
#include "app/forms/InfoForm.h"
#include "app/forms/MainTestWindowHost.h"
#include "app/forms/PasswordForm.h"
#include "app/forms/ProgramIdentity.h"
#include "composer/forms/ComposerContext.h"
#include "composer/forms/ZoomForm.h"
#include "languages/FileProblems.h"
#include "languages/forms/WindowTexts.h"
#include "lesson/forms/AuswahlForm.h"
#include "lesson/forms/TavoMainForm.h"
#include "platform/Prompter.h"
#include "platform/WindowPlacement.h"
#include "platform/forms/ContextHelp.h"
#include "record/forms/ScoreForm.h"
#include "spelling/SpellLanguageChoice.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>

namespace {

const QString SettingsFileName = QStringLiteral("Tavo.ini");

} // namespace

// m_options takes m_settings and m_testEnvironment takes m_options and m_language, all declared
// earlier, so each exists when passed.
TTavoForm::TTavoForm(const ProgramFolder& programFolder, Prompter& prompter, SoundPlayer& player,
                     QWidget* parent)
    : QMainWindow(parent)
    , m_programFolder(programFolder)
    , m_prompter(prompter)
    , m_options(m_settings, programFolder.filePath(SettingsFileName), player)
    , m_language(programFolder.ProgramDir(), prompter)
    , m_testEnvironment(m_options, m_language, programFolder.ProgramDir())
    , m_mdiArea(new QMdiArea(this))
    , m_testHost(std::make_unique<MainTestWindowHost>(*this, prompter))
{
    setObjectName(QStringLiteral("TavoForm"));
    setWindowTitle(ProgramIdentity::name());
    m_mdiArea->setObjectName(QStringLiteral("MdiArea"));
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdiArea);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));

    // The read result is kept and reported only after the start-up language is applied, so the
    // warning uses the texts in force.
    const FileResult settingsRead = m_settings.Load(programFolder.filePath(SettingsFileName));
    // The menus must come first: addToolButton and refreshOptions look actions up in m_actions,
    // which addCommand fills, and refreshOptions also needs the spin box from buildToolBar.
    buildMenus();
    buildToolBar();
    restorePlacement();
    m_options.loadFromSettings();
    m_options.setCommandAvailable(Command::Memory, true);
    m_options.setCommandAvailable(Command::Start, true);
    m_options.setCommandAvailable(Command::Create, true);
    // Only the file-name part of the stored language line is handed over.
    m_language.setLanguageFileName(QFileInfo(m_settings.line(SettingsList::Language)).fileName());

    connect(&m_options, &OptionsController::changed, this, &TTavoForm::refreshOptions);
    // A language change is written to the settings line at once and the language check marks
    // follow it.
    connect(&m_language, &InterfaceLanguage::changed, this, [this] {
        m_settings.setLine(SettingsList::Language, m_language.settingsValue());
        refreshLanguageItems();
    });
    WindowTexts::attach(this, QStringLiteral("TTavoForm"), m_language);
    refreshOptions();
    refreshLanguageItems();
    CreateSingleInstances();
    ApplyStartUpLanguage();
    if (!settingsRead.ok()) {
        m_prompter.message(
            Prompter::Kind::Warning, Prompter::ProgramCaption(),
            FileProblems::message(QStringLiteral("TTavoForm.SettingsUnreadable.message"),
                                  settingsRead, m_language.texts()));
    }
}

// The test windows leave their tests through the options, the language and the boxes of this
// window, so they go before its members do.
TTavoForm::~TTavoForm()
{
    qDeleteAll(m_mdiArea->subWindowList());
}

void TTavoForm::CreateSingleInstances()
{
    m_infoForm = new TInfoForm(m_language, this);
    m_passwordForm = new TPasswordForm(m_language, this);
    // The results-table action exists by now because buildMenus ran earlier in the constructor.
    connect(m_actions.value(Command::ResultsTable), &QAction::triggered, this,
            &TTavoForm::RList1Click);
    m_options.setCommandAvailable(Command::ResultsTable, true);
    // The filter covers every object of the application and is owned by this window. Asking for a
    // topic summary goes through helpForm(), so it can create the help form.
    qApp->installEventFilter(
        new ContextHelp([this](int context) { showHelp(context); },
                        [this](int context) { return helpForm()->topicSummary(context); }, this));
}

bool TTavoForm::MakeRuntimeFolders()
{
    const FileResult made = m_programFolder.ensureRuntimeFolders();
    // The settings file is made only when the folders exist. On failure the error uses the
    // language texts, so callers run this after construction.
    if (made.ok())
        SettingsList::CreateIfMissing(m_programFolder.filePath(SettingsFileName));
    else
        m_prompter.showError(
            Prompter::ProgramCaption(),
            FileProblems::message(QStringLiteral("TTavoForm.FolderMissing.message"), made,
                                  m_language.texts()));
    return made.ok();
}

void TTavoForm::ApplyStartUpLanguage()
{
    m_language.applyAtStartUp(m_settings.line(SettingsList::Language));
}

THelpForm* TTavoForm::helpForm()
{
    // Made when help is first asked for. It stands on its own, so that help asked for from a
    // dialog can be used while the dialog is open.
    if (!m_helpForm)
        m_helpForm = std::make_unique<THelpForm>(m_programFolder.ProgramDir(), m_language);
    return m_helpForm.get();
}

void TTavoForm::showHelp(int context)
{
    helpForm()->showTopic(context);
}

void TTavoForm::restorePlacement()
{
    const WindowPlacement placement = WindowPlacement::fromSettings(m_settings);
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    setGeometry(WindowPlacement::onScreen(placement.bounds, screens));
}

void TTavoForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // std::exchange returns the old flag and clears it, so only the first show schedules the
    // timer; showing again after minimising does not.
    if (std::exchange(m_firstShow, false))
        QTimer::singleShot(10, this, &TTavoForm::Timer1Timer);
}

SpellLanguageChoice& TTavoForm::spellLanguages()
{
    // Built once, on first call; the installed dictionaries and the stored choice are read only
    // then.
    if (!m_spellLanguages) {
        m_spellLanguages = std::make_unique<SpellLanguageChoice>(buildSpellLanguageList(
            SpellDictionarySources::installed(m_programFolder.ProgramDir()), loLocalized));
        m_spellLanguages->restore(m_settings.line(SettingsList::SpellLanguage),
                                  m_settings.line(SettingsList::SpellerType));
    }
    return *m_spellLanguages;
}

TZoomForm* TTavoForm::zoomForm()
{
    if (!m_zoomForm)
        m_zoomForm = new TZoomForm(m_language, m_prompter, m_programFolder, spellLanguages(), this);
    return m_zoomForm;
}

ComposerContext TTavoForm::composerContext()
{
    // Both spellLanguages() and zoomForm() create on demand, so the first composer context brings
    // both into being.
    return {m_programFolder, m_language, m_prompter, m_settings, spellLanguages(), *zoomForm()};
}

LessonChoicePort& TTavoForm::lessonChoice()
{
    if (!m_auswahlForm)
        m_auswahlForm = new TAuswahlForm(m_language, this);
    return *m_auswahlForm;
}

TScoreForm* TTavoForm::scoreForm()
{
    if (!m_scoreForm)
        m_scoreForm = new TScoreForm(m_programFolder.ProgramDir(), m_language, m_prompter,
                                     m_printerChooser, this);
    return m_scoreForm;
}

void TTavoForm::RList1Click()
{
    scoreForm()->exec();
}

void TTavoForm::setStartArgument(const QString& argument)
{
    // absoluteFilePath resolves a relative name against the current directory; a directory or
    // absent path is not a file and goes to the missing case.
    const QFileInfo file(argument);
    if (file.isFile())
        setStartFile(file.absoluteFilePath());
    else
        m_missingStartFile = file.absoluteFilePath();
}

void TTavoForm::Timer1Timer()
{
    // Saved bounds were already set by restorePlacement, so leaving maximised returns to them.
    if (!WindowPlacement::fromSettings(m_settings).normal)
        showMaximized();
    if (!m_startFile.isEmpty())
        placeInView(TTavoMainForm::open(*m_mdiArea, *m_testHost));
    if (!m_missingStartFile.isEmpty())
        m_prompter.showError(Prompter::ProgramCaption(),
                             m_language.texts().slot(InterfaceTexts::FileNotFoundSlot) +
                                 std::exchange(m_missingStartFile, QString()));
}

void TTavoForm::placeInView(QWidget* child)
{
    // The child must sit inside a QMdiSubWindow of the area; its frame, not the child, is moved.
    auto* frame = qobject_cast<QMdiSubWindow*>(child->parentWidget());
    // Per dimension the larger value wins: a hint of 300x200 and a minimum of 250x240 give
    // 300x240.
    const QSize minimum = frame->minimumSizeHint().expandedTo(frame->minimumSize());
    frame->setGeometry(
        WindowPlacement::inView(frame->geometry(), minimum, m_mdiArea->viewport()->rect()));
}

void TTavoForm::refreshOptions()
{
    const OptionStates& states = m_options.states();
    const CommandStates& commands = m_options.commands();
    const std::pair<Command, bool> checks[] = {
        {Command::Sound, states.sound},
        {Command::CaseSensitive, states.caseSensitive},
        {Command::TimeLimit, states.timeLimit},
        {Command::AllowSkipping, states.allowSkipping},
        {Command::MixAnswers, states.mixAnswers},
        {Command::NoExplanations, states.noExplanations},
        {Command::PreventCheating, states.preventCheating},
    };
    for (const auto& [command, checked] : checks)
        m_actions.value(command)->setChecked(checked);
    // Every registered action, language and window items included, takes its enabled state from
    // the commands.
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it)
        it.value()->setEnabled(commands.isEnabled(it.key()));

    // Without the blocker, setValue would emit valueChanged into RxSpinEdit3Change and feed the
    // shown value back into the options.
    const QSignalBlocker blocker(m_timeLimitSpinEdit);
    m_timeLimitSpinEdit->setValue(states.timeLimitMinutes);
    m_timeLimitSpinEdit->setEnabled(commands.isEnabled(Command::TimeLimitMinutes));
    QPalette palette = m_timeLimitSpinEdit->palette();
    // While the time limit is off the box takes the button colour, so it looks inactive even when
    // commands leave it enabled.
    palette.setColor(QPalette::Base,
                     QPalette().color(states.timeLimit ? QPalette::Base : QPalette::Button));
    m_timeLimitSpinEdit->setPalette(palette);
}

void TTavoForm::refreshLanguageItems()
{
    m_actions.value(Command::English)
        ->setChecked(m_language.choice() == InterfaceLanguage::Choice::English);
    m_actions.value(Command::Deutsch)
        ->setChecked(m_language.choice() == InterfaceLanguage::Choice::German);
    QAction* other = m_actions.value(Command::OtherLanguage);
    other->setChecked(m_language.choice() == InterfaceLanguage::Choice::LanguageFile);
    other->setVisible(m_language.languageFileItemVisible());
    other->setText(m_language.languageFileItemCaption());
}

void TTavoForm::Language1Click()
{
    Prompter::FileDialog dialog;
    dialog.folder = m_programFolder.ProgramDir();
    dialog.filter = QStringLiteral("interface language file|*.lgtv");
    dialog.defaultExtension = QStringLiteral("lgtv");
    const QString path = m_prompter.openFileName(dialog);
    // An empty path means the dialog was cancelled; the language stays as it is.
    if (!path.isEmpty())
        m_language.LoadLanguageFile(path);
}

void TTavoForm::Mogelnverhindern1Click()
{
    // The button shows the state in force while the password is asked, not the click.
    refreshOptions();
    m_options.Mogelnverhindern1Click(*m_passwordForm, m_prompter, m_language.texts());
}

bool TTavoForm::closeChildWindows()
{
    // Reversed creation order closes the newest window first. The first refusal stops the loop,
    // leaving older windows open, and returns false.
    QList<QMdiSubWindow*> children = m_mdiArea->subWindowList(QMdiArea::CreationOrder);
    std::reverse(children.begin(), children.end());
    for (QMdiSubWindow* child : children) {
        if (!child->close())
            return false;
    }
    return true;
}

void TTavoForm::closeEvent(QCloseEvent* event)
{
    // If any child refuses, the close is ignored and nothing is written to the settings.
    if (!closeChildWindows()) {
        event->ignore();
        return;
    }
    WindowPlacement placement;
    // geometry() is taken as it stands, so the saved bounds are the current frame in every state.
    placement.normal = !isMaximized() && !isMinimized() && !isFullScreen();
    placement.bounds = geometry();
    placement.writeTo(m_settings);
    m_options.writeToSettings();
    // The spell choice is written only if it was made during the run; otherwise its settings lines
    // keep their values.
    if (m_spellLanguages) {
        m_settings.setLine(SettingsList::SpellLanguage, m_spellLanguages->savedName());
        m_settings.setLine(SettingsList::SpellerType, m_spellLanguages->savedType());
    }
    // Saving at close never stops the program from closing: a file that cannot be written keeps
    // its old content, and one that could not be read at start is not written at all.
    m_settings.Save(m_programFolder.filePath(SettingsFileName));
    // The help form is a window of its own, so it is closed here explicitly.
    if (m_helpForm)
        m_helpForm->close();
    event->accept();
}
