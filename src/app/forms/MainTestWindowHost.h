#pragma once

#include "lesson/RandomSource.h"
#include "lesson/forms/TestWindowHost.h"
#include "platform/OpenLink.h"
#include "platform/forms/DesktopLinkOpener.h"

class TTavoForm;

// What the main window gives its test windows: its options, sounds, language, boxes and the
// windows of the whole run, one random source for the program, and the desktop's programs for
// links.
class MainTestWindowHost final : public TestWindowHost {
public:
    MainTestWindowHost(TTavoForm& mainWindow, Prompter& prompter);

    const ProgramFolder& programFolder() const override;
    InterfaceLanguage& language() override;
    Prompter& prompter() override { return m_prompter; }
    TestEnvironment& testEnvironment() override;
    LessonChoicePort& lessonChoice() override;
    RandomSource& random() override { return m_random; }

    void PlayIfSoundOn(const QString& path) override;
    bool OpenLink(const QString& link, const QString& baseFolder) override;
    void showResultsTable(const QString& Datei) override;
    void showDocument(const QString& path) override;
    void minimiseMainWindow(bool minimised) override;
    QString takeStartFile() override;

private:
    TTavoForm& m_mainWindow;
    Prompter& m_prompter;
    SystemRandomSource m_random;
    DesktopLinkOpener m_opener;
    ::OpenLink m_openLink;
    bool m_mainWindowWasMaximised = true;
};
