// The menus and the tool bar of the main window.
#include "app/forms/InfoForm.h"
#include "app/forms/MainTestWindowHost.h"
#include "app/forms/TavoForm.h"
#include "composer/forms/ComposerContext.h"
#include "composer/forms/TavoComposeForm.h"
#include "lesson/forms/TavoMainForm.h"
#include "platform/forms/ContextHelp.h"
#include "platform/forms/LazyIcon.h"
#include "record/forms/ScDataForm.h"

#include <QAction>
#include <QActionGroup>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>

namespace {

// Pairs the -on and -off files of one name, used for the checkable option commands.
QIcon optionIcon(const QString& name)
{
    return LazyIcon::fromFiles(QStringLiteral(":/icons/%1-on.png").arg(name),
                               QStringLiteral(":/icons/%1-off.png").arg(name));
}

QIcon commandIcon(const QString& name)
{
    return LazyIcon::fromFile(QStringLiteral(":/icons/%1.png").arg(name));
}

} // namespace

// Each action belongs to the main window and is registered under its command; inserting a command
// twice would replace the earlier entry. A help context of 0 sets no property.
QAction* TTavoForm::addCommand(QMenu* menu, Command command, const char* objectName,
                               int helpContext)
{
    auto* action = new QAction(this);
    action->setObjectName(QLatin1String(objectName));
    if (helpContext)
        action->setProperty(ContextHelp::PropertyName, helpContext);
    menu->addAction(action);
    m_actions.insert(command, action);
    return action;
}

void TTavoForm::buildMenus()
{
    // Menus are created with empty titles and are told apart by their object names.
    QMenu* choice = menuBar()->addMenu(QString());
    choice->setObjectName(QStringLiteral("Auswahl"));
    QAction* start = addCommand(choice, Command::Start, "Tavobeginnen", 3);
    choice->setDefaultAction(start);
    connect(start, &QAction::triggered, this,
            [this] { placeInView(TTavoMainForm::open(*m_mdiArea, *m_testHost)); });
    start->setIcon(commandIcon(QStringLiteral("start")));
    QAction* create = addCommand(choice, Command::Create, "Tavoerstellen", 2);
    create->setIcon(commandIcon(QStringLiteral("create")));
    connect(create, &QAction::triggered, this,
            [this] { placeInView(TTavoComposeForm::open(*m_mdiArea, composerContext())); });
    addCommand(choice, Command::Knowledge, "Knowledge", 5)
        ->setIcon(commandIcon(QStringLiteral("knowledge")));
    addCommand(choice, Command::ResultsTable, "RList1", 8)
        ->setIcon(commandIcon(QStringLiteral("results")));
    choice->addSeparator();
    // Exit goes through QWidget::close, so closeEvent still runs and child windows may refuse.
    connect(addCommand(choice, Command::Exit, "EExit"), &QAction::triggered, this, &QWidget::close);

    QMenu* options = menuBar()->addMenu(QString());
    options->setObjectName(QStringLiteral("Eistellungen"));
    // Each row gives a checkable option: command, object name, icon stem (null means no icon),
    // help context and the OptionsController member that handles a click.
    const struct {
        Command command;
        const char* name;
        const char* icon;
        int helpContext;
        void (OptionsController::*handler)();
    } optionItems[] = {
        {Command::Sound, "Tonein1", "sound", 0, &OptionsController::Tonein1Click},
        {Command::CaseSensitive, "Casesensitive1", "case", 3,
         &OptionsController::Casesensitive1Click},
        {Command::TimeLimit, "Timelimit1", "timelimit", 3, &OptionsController::ToolButton15Click},
        {Command::AllowSkipping, "Allowskip1", "skip", 3, &OptionsController::Allowskip1Click},
        {Command::MixAnswers, "MixAnswers1", nullptr, 3, &OptionsController::MixAnswers1Click},
        {Command::NoExplanations, "Noexpl1", nullptr, 3, &OptionsController::Noexpl1Click},
    };
    for (const auto& item : optionItems) {
        QAction* action = addCommand(options, item.command, item.name, item.helpContext);
        action->setCheckable(true);
        if (item.icon)
            action->setIcon(optionIcon(QLatin1String(item.icon)));
        // The handlers take no arguments, so the checked flag of triggered is dropped; the check
        // mark is set again by refreshOptions.
        connect(action, &QAction::triggered, &m_options, item.handler);
    }
    // Kept out of the table because its handler is a slot of this window that refreshes the
    // options before asking for the password.
    QAction* preventCheating =
        addCommand(options, Command::PreventCheating, "Mogelnverhindern1", 10);
    preventCheating->setCheckable(true);
    preventCheating->setIcon(optionIcon(QStringLiteral("cheating")));
    connect(preventCheating, &QAction::triggered, this, &TTavoForm::Mogelnverhindern1Click);
    options->addSeparator();
    QAction* memory =
        addCommand(options, Command::Memory, "Uebungsdaten", TScDataForm::HelpContext);
    memory->setIcon(commandIcon(QStringLiteral("memory")));
    connect(memory, &QAction::triggered, this, [this] {
        placeInView(
            TScDataForm::open(*m_mdiArea, m_programFolder.ProgramDir(), m_language, m_prompter));
    });
    options->addSeparator();
    // A QActionGroup is exclusive by default, so checking one language item unchecks the other
    // two.
    auto* languages = new QActionGroup(this);
    const std::pair<Command, const char*> languageItems[] = {
        {Command::English, "English"},
        {Command::Deutsch, "Deutsch"},
        {Command::OtherLanguage, "other1"},
    };
    for (const auto& [command, name] : languageItems) {
        QAction* action = addCommand(options, command, name);
        action->setCheckable(true);
        languages->addAction(action);
    }
    connect(m_actions.value(Command::English), &QAction::triggered, &m_language,
            &InterfaceLanguage::ApplyEnglishTexts);
    connect(m_actions.value(Command::Deutsch), &QAction::triggered, &m_language,
            &InterfaceLanguage::ApplyGermanTexts);
    connect(m_actions.value(Command::OtherLanguage), &QAction::triggered, &m_language,
            &InterfaceLanguage::ApplyLanguageFile);
    connect(addCommand(options, Command::Language, "Language1"), &QAction::triggered, this,
            &TTavoForm::Language1Click);

    m_windowMenu = menuBar()->addMenu(QString());
    m_windowMenu->setObjectName(QStringLiteral("Fenster"));
    connect(addCommand(m_windowMenu, Command::Tile, "nebeneinander1"), &QAction::triggered,
            m_mdiArea, &QMdiArea::tileSubWindows);
    connect(addCommand(m_windowMenu, Command::Cascade, "Kaskade1"), &QAction::triggered, m_mdiArea,
            &QMdiArea::cascadeSubWindows);
    connect(addCommand(m_windowMenu, Command::ArrangeAll, "Symboleanordnen1"), &QAction::triggered,
            this, &TTavoForm::arrangeMinimisedWindows);
    // The list of child windows is rebuilt each time the menu opens, so it always matches the open
    // windows.
    connect(m_windowMenu, &QMenu::aboutToShow, this, &TTavoForm::refreshWindowMenu);

    QMenu* help = menuBar()->addMenu(QString());
    help->setObjectName(QStringLiteral("Hilfe"));
    QAction* helpContents = addCommand(help, Command::Help, "Help1");
    helpContents->setIcon(commandIcon(QStringLiteral("help")));
    connect(helpContents, &QAction::triggered, this, [this] { showHelp(0); });
    addCommand(help, Command::ReadMe, "ReadMe");
    connect(addCommand(help, Command::Info, "Info1"), &QAction::triggered, this,
            [this] { m_infoForm->exec(); });
}

QToolButton* TTavoForm::addToolButton(Command command, const char* objectName)
{
    // Found by object name, so buildToolBar must name the bar before adding buttons. Each command
    // must already be in m_actions from buildMenus.
    QToolBar* bar = findChild<QToolBar*>(QStringLiteral("ToolBar1"));
    QAction* action = m_actions.value(command);
    bar->addAction(action);
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
    button->setObjectName(QLatin1String(objectName));
    // The button carries the same help context as its menu item. If the action has none, an
    // invalid value is copied and no property is set.
    button->setProperty(ContextHelp::PropertyName, action->property(ContextHelp::PropertyName));
    return button;
}

void TTavoForm::buildToolBar()
{
    QToolBar* bar = addToolBar(QString());
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setMovable(false);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolButton(Command::Start, "ToolButton1");
    addToolButton(Command::Create, "ToolButton3");
    bar->addSeparator();
    addToolButton(Command::Knowledge, "ToolButton4");
    addToolButton(Command::ResultsTable, "ToolButton5");
    bar->addSeparator();
    addToolButton(Command::Memory, "ToolButton7");
    bar->addSeparator();
    addToolButton(Command::Sound, "ToolButton9");
    bar->addSeparator();
    addToolButton(Command::CaseSensitive, "ToolButton10");
    addToolButton(Command::AllowSkipping, "ToolButton18");
    bar->addSeparator();
    addToolButton(Command::TimeLimit, "ToolButton15");
    m_timeLimitSpinEdit = new QSpinBox(bar);
    m_timeLimitSpinEdit->setObjectName(QStringLiteral("RxSpinEdit3"));
    // The spin box range comes from OptionStates. Its help context is set directly because it has
    // no action.
    m_timeLimitSpinEdit->setRange(OptionStates::MinimumMinutes, OptionStates::MaximumMinutes);
    m_timeLimitSpinEdit->setFixedWidth(60);
    m_timeLimitSpinEdit->setAutoFillBackground(true);
    m_timeLimitSpinEdit->setProperty(ContextHelp::PropertyName, 3);
    // refreshOptions blocks this signal while it sets the value, so only user edits reach the
    // options.
    connect(m_timeLimitSpinEdit, &QSpinBox::valueChanged, &m_options,
            &OptionsController::RxSpinEdit3Change);
    bar->addWidget(m_timeLimitSpinEdit);
    bar->addSeparator();
    addToolButton(Command::PreventCheating, "ToolButton11");
    // An empty fixed-width widget gives a wider gap before the help button than a separator would.
    auto* wideSeparator = new QWidget(bar);
    wideSeparator->setFixedWidth(24);
    bar->addWidget(wideSeparator);
    addToolButton(Command::Help, "ToolButton13");
}

void TTavoForm::refreshWindowMenu()
{
    // Deleting the previous actions also removes them from the menu; std::exchange leaves the list
    // empty for the new round.
    qDeleteAll(std::exchange(m_childWindowActions, {}));
    const QList<QMdiSubWindow*> children = m_mdiArea->subWindowList(QMdiArea::CreationOrder);
    if (children.isEmpty())
        return;
    // The separator is kept in the list, so the next rebuild removes it too.
    m_childWindowActions.append(m_windowMenu->addSeparator());
    int number = 0;
    for (QMdiSubWindow* child : children) {
        QAction* action = m_windowMenu->addAction(
            QStringLiteral("&%1 %2").arg(++number).arg(child->windowTitle()));
        action->setCheckable(true);
        action->setChecked(child == m_mdiArea->activeSubWindow());
        // With child as the context object, the connection ends when that window is destroyed.
        connect(action, &QAction::triggered, child, [this, child] {
            if (child->isMinimized())
                child->showNormal();
            m_mdiArea->setActiveSubWindow(child);
        });
        m_childWindowActions.append(action);
    }
}

void TTavoForm::arrangeMinimisedWindows()
{
    // Minimised windows are lined up left to right along the bottom of the viewport in creation
    // order. When the next one will not fit, x returns to 0 on the same row. With a viewport 500
    // wide and windows 200 wide, x goes 0, 200, then 0.
    int x = 0;
    for (QMdiSubWindow* child : m_mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        if (!child->isMinimized())
            continue;
        const QSize size = child->size();
        // The x > 0 test places a window wider than the viewport at 0 instead of wrapping it
        // again.
        if (x > 0 && x + size.width() > m_mdiArea->viewport()->width())
            x = 0;
        child->move(x, m_mdiArea->viewport()->height() - size.height());
        x += size.width();
    }
}
