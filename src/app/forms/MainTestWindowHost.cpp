/*
 * Serves the test windows by forwarding to the main window, except for the prompter, a random
 * source and link opening, which it holds itself. Links go through OpenLink with the desktop
 * opener, and the minimise state is remembered between calls to minimiseMainWindow.
 */
#include "app/forms/MainTestWindowHost.h"

#include "app/forms/TavoForm.h"
#include "record/forms/ScoreForm.h"
#include "richtext/forms/DocumentViewer.h"

MainTestWindowHost::MainTestWindowHost(TTavoForm& mainWindow, Prompter& prompter)
    : m_mainWindow(mainWindow)
    , m_prompter(prompter)
    , m_openLink(m_opener, prompter, [&mainWindow] {
        // The text is fetched each time the lambda is called, not now, so it follows a later
        // language change.
        return mainWindow.language().texts().slot(InterfaceTexts::FileNotFoundSlot);
    })
{
}

const ProgramFolder& MainTestWindowHost::programFolder() const
{
    return m_mainWindow.programFolder();
}

InterfaceLanguage& MainTestWindowHost::language()
{
    return m_mainWindow.language();
}

TestEnvironment& MainTestWindowHost::testEnvironment()
{
    return m_mainWindow.testEnvironment();
}

LessonChoicePort& MainTestWindowHost::lessonChoice()
{
    return m_mainWindow.lessonChoice();
}

void MainTestWindowHost::PlayIfSoundOn(const QString& path)
{
    m_mainWindow.PlayIfSoundOn(path);
}

bool MainTestWindowHost::OpenLink(const QString& link, const QString& baseFolder)
{
    return m_openLink(link, baseFolder);
}

void MainTestWindowHost::showResultsTable(const QString& Datei)
{
    // An empty name keeps the file the score form already has; the form then runs modally.
    if (!Datei.isEmpty())
        m_mainWindow.scoreForm()->setQuestionnaireFile(Datei);
    m_mainWindow.scoreForm()->exec();
}

void MainTestWindowHost::showDocument(const QString& path)
{
    DocumentViewer::show(path,
                         m_mainWindow.language().texts().slot(InterfaceTexts::FileNotFoundSlot),
                         m_prompter, &m_mainWindow);
}

void MainTestWindowHost::minimiseMainWindow(bool minimised)
{
    if (minimised) {
        // Remembered at minimising so that restoring brings back the maximised or normal state. It
        // starts true, so a restore without an earlier minimise maximises the window.
        m_mainWindowWasMaximised = m_mainWindow.isMaximized();
        m_mainWindow.showMinimized();
    } else if (m_mainWindowWasMaximised) {
        m_mainWindow.showMaximized();
    } else {
        m_mainWindow.showNormal();
    }
}

QString MainTestWindowHost::takeStartFile()
{
    return m_mainWindow.takeStartFile();
}
