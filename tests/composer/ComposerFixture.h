/*
 * Gives each composer test one ComposerEditing wired to a fake screen, a scripted prompter,
 * interface texts and a temporary folder. SetUp links the screen back to the editing and starts a
 * new file, so every test begins untitled. The helpers build questionnaire lines, write and read
 * them through LineFile, and open files by queueing the file dialog's answer before FileOpen.
 * Window adds further editors that share the same prompter, so all their prompts land in one
 * script and one record.
 */
#pragma once

#include "FakeComposerScreen.h"
#include "ScriptedPrompter.h"
#include "composer/ComposerEditing.h"
#include "languages/InterfaceTexts.h"
#include "platform/LineFile.h"
#include "questionnaire/Questionnaire.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// One composer over a fake screen, with a scripted prompter and a temporary folder for its files.
// It starts as the window does, with a new file.
class ComposerFixture : public testing::Test {
protected:
    using Lines = LineFile::Lines;

    void SetUp() override
    {
        // Stops the test at once if the temporary folder could not be made, since every file path
        // below depends on it.
        ASSERT_TRUE(folder.isValid());
        screen.editing = &editing;
        ASSERT_TRUE(editing.FileNew());
    }

    QString path(const QString& name) const { return folder.filePath(name); }

    // A free-answer question record.
    static Lines freeRecord(const QByteArray& question, const QByteArray& answer = {})
    {
        // Ten lines per record, with "4" in the sixth and every other field empty.
        return {question, answer, {}, {}, {}, "4", {}, {}, {}, {}};
    }
    static Lines questionnaire(const QByteArray& title, const QList<Lines>& records)
    {
        Lines lines = {TQuestionnaire::VersionLine1, title, "Anna", TQuestionnaire::NormalFontName};
        for (const Lines& record : records)
            lines += record;
        return lines;
    }
    QString writeQuestionnaire(const QString& name, const Lines& lines) const
    {
        const QString file = path(name);
        // Creates subfolders named in the file name, such as "locked/" or "A/".
        QDir().mkpath(QFileInfo(file).absolutePath());
        EXPECT_TRUE(LineFile::write(file, lines).ok()) << name.toStdString();
        return file;
    }
    static Lines fileLines(const QString& file)
    {
        LineFile::Text text;
        EXPECT_TRUE(LineFile::read(file, text).ok()) << file.toStdString();
        return text.lines;
    }
    void open(const QString& file)
    {
        // The choice must be queued before FileOpen, because the prompter answers the dialog from
        // its script.
        prompter.thenChooseFile(file);
        ASSERT_TRUE(editing.FileOpen());
    }
    QString saveQuestion() const
    {
        return QStringLiteral("The file ") + editing.fileName() +
               QStringLiteral(" has been changed. Do you want to save it?");
    }

    // A further composer window over the same prompter and folder, started with a new file.
    struct Window {
        explicit Window(ComposerFixture& fixture)
            : editing(screen, fixture.prompter, fixture.texts, {fixture.folder.path(), 2})
        {
            screen.editing = &editing;
            editing.FileNew();
        }
        FakeComposerScreen screen;
        ComposerEditing editing;
    };
    // `window` shows `file`.
    void open(Window& window, const QString& file)
    {
        prompter.thenChooseFile(file);
        ASSERT_TRUE(window.editing.FileOpen());
    }

    QTemporaryDir folder;
    FakeComposerScreen screen;
    ScriptedPrompter prompter;
    InterfaceTexts texts;
    // Declared last because members are built in declaration order, and this initializer reads all
    // four members above it.
    ComposerEditing editing{screen, prompter, texts, {folder.path(), 2}};
};
