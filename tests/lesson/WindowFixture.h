#pragma once

// A test window in an MDI area with the program around it as scripted ports: the boxes, the
// options and sounds, the lesson choice, and records of the links, results tables and documents
// the window asked the program to show.

#include "EngineFixture.h"
#include "HeadlessTest.h"
#include "languages/InterfaceLanguage.h"
#include "lesson/forms/TavoMainForm.h"
#include "lesson/forms/TestWindowHost.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include <functional>

class ScriptedHost final : public TestWindowHost {
public:
    explicit ScriptedHost(const ProgramFolder& folder) : m_folder(folder) {}

    const ProgramFolder& programFolder() const override { return m_folder; }
    InterfaceLanguage& language() override { return m_language; }
    Prompter& prompter() override { return scriptedPrompter; }
    TestEnvironment& testEnvironment() override { return environment; }
    LessonChoicePort& lessonChoice() override { return m_lessonChoice; }
    RandomSource& random() override { return m_random; }

    void PlayIfSoundOn(const QString& path) override { played.append(path); }
    bool OpenLink(const QString& link, const QString& baseFolder) override
    {
        links.append({link, baseFolder});
        return true;
    }
    void showResultsTable(const QString& Datei) override
    {
        resultsTables.append(Datei);
        if (whileResultsTableOpen)
            std::exchange(whileResultsTableOpen, nullptr)();
    }
    void showDocument(const QString& path) override { documents.append(path); }
    void minimiseMainWindow(bool minimised) override { mainWindowMinimised.append(minimised); }
    QString takeStartFile() override { return std::exchange(startFile, QString()); }

    ScriptedPrompter scriptedPrompter;
    FakeEnvironment environment;
    QStringList played;
    QList<std::pair<QString, QString>> links;
    QStringList resultsTables;
    QStringList documents;
    QList<bool> mainWindowMinimised;
    QString startFile;
    // Runs inside the next results table, while it is open.
    std::function<void()> whileResultsTableOpen;

private:
    const ProgramFolder& m_folder;
    InterfaceLanguage m_language{m_folder.ProgramDir(), scriptedPrompter};
    EveryQuestionAgain m_lessonChoice;
    SeededRandom m_random{7};
};

class WindowFixture : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(programFolder.ensureRuntimeFolders().ok());
        area.resize(1000, 800);
        area.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    }
    void TearDown() override
    {
        for (QMdiSubWindow* window : area.subWindowList())
            delete window;
    }

    QString writeQuestionnaire(const TQuestionnaire& questionnaire,
                               const QString& name = QStringLiteral("Capitals.tve"))
    {
        return writeQuestionnaireIn(programFolder, questionnaire, name);
    }

    // A window that starts the test of `path` when it asks for a file, with `learner` typed
    // into the name box.
    TTavoMainForm* openTest(const QString& path, const QString& learner = QStringLiteral("Anna"))
    {
        host.scriptedPrompter.thenChooseFile(path);
        host.scriptedPrompter.thenInput(learner);
        TTavoMainForm* form = TTavoMainForm::open(area, host);
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->session() != nullptr; }));
        return form;
    }

    template <typename T> static T* child(QWidget* form, const QString& name)
    {
        T* found = form->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    QTemporaryDir folder;
    ProgramFolder programFolder{folder.path() + QLatin1Char('/')};
    ScriptedHost host{programFolder};
    QMdiArea area;
};
