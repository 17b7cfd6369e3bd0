/*
 * Checks how the composer stores its work: Save and Save as, the overwrite question, names derived
 * by Merge and Interchange, failed writes, long fields, question copy and paste, warnings for
 * characters a questionnaire cannot hold, the save-changes check and files cut short by NUL. Each
 * test queues the prompter's answers and dialog choices first, runs an operation, and then
 * compares the recorded prompts and the lines on disk. Cases that need a fresh editor use Window.
 * That editor shares the prompter, so counts are taken relative to the prompts already recorded.
 */
#include "ComposerFixture.h"
#include "HeldToFilePermissions.h"
#include "questionnaire/QuestionnaireFiles.h"

#include <QFile>
#include <QFileInfo>

namespace {

using Button = Prompter::Button;
using Type = ScriptedPrompter::Type;

// Compared as a whole in two tests, so any change to this built-in English text must be made here
// too.
const QString UnstorableWarning = QStringLiteral(
    "The text contains characters in Unicode format, which a questionnaire cannot hold: they "
    "become \"?\", if you continue.\r\nTo keep them in a question or an answer, open the zoom "
    "window (F2), choose the function\r\n\"Unicode --> Numeric\"\r\n  and then\r\n\"HTML "
    "formatting\".\r\nDo you want to continue anyway?");

class ComposerSaving : public ComposerFixture {};

TEST_F(ComposerSaving, SaveStoresHeaderAndQuestionAndStampsTheVersion)
{
    // Two records plus a trailing line, to show that Save rewrites only the header and the shown
    // record and keeps the rest as read.
    const QString file = writeQuestionnaire(
        QStringLiteral("quiz.tve"),
        questionnaire("Old", {freeRecord("one"), freeRecord("two")}) + Lines{"surplus"});
    open(file);
    screen.title = "New title";
    screen.author = "Ben";
    // Marking answers makes the question multiple choice, which changes the sixth record line from
    // "4" to "02" in the expected lines.
    screen.question.notMultipleChoice = false;
    screen.question.correct = AnswerCode::Answers("0101");

    ASSERT_TRUE(editing.Save());
    // An opened file already has a name, so Save shows no dialog of its own.
    EXPECT_EQ(prompter.fileDialogs().size(), 1) << "the open dialog only";
    // The version line becomes VersionLine2 even though the file was read with VersionLine1.
    Lines expected = {TQuestionnaire::VersionLine2,
                      "New title",
                      "Ben",
                      "MS Sans Serif",
                      "one",
                      "",
                      "",
                      "",
                      "",
                      "02",
                      "",
                      "",
                      "",
                      ""};
    expected += freeRecord("two");
    expected += "surplus";
    EXPECT_EQ(fileLines(file), expected);
    EXPECT_FALSE(editing.isChanged());
    EXPECT_FALSE(screen.saveEnabled);
    // With nothing changed since the save, AskSaveChanges returns true without showing any
    // message.
    EXPECT_TRUE(editing.AskSaveChanges());
    EXPECT_TRUE(prompter.messageTexts().isEmpty());
}

TEST_F(ComposerSaving, SaveAsOfAnUntitledDocumentThenSaveWritesToTheChosenFile)
{
    screen.question.question = "first";
    // An empty choice stands for a cancelled dialog, so the untitled Save returns false.
    prompter.thenChooseFile(QString());
    EXPECT_FALSE(editing.Save());
    const QList<Prompter::FileDialog> dialogs = prompter.fileDialogs();
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(prompter.prompts().constFirst().type, Type::SaveFile);
    EXPECT_EQ(dialogs[0].caption, QStringLiteral("Save as"));
    EXPECT_EQ(dialogs[0].fileName, QStringLiteral("XXX"));
    EXPECT_EQ(dialogs[0].defaultExtension, QStringLiteral("tve"));
    EXPECT_FALSE(dialogs[0].confirmOverwrite) << "the composer asks its own question";
    EXPECT_EQ(dialogs[0].filter, QuestionnaireFiles::DialogFilter());
    // The folder and the filter row are the two values given to the editing in the fixture.
    EXPECT_EQ(dialogs[0].filterRow, 2);
    EXPECT_EQ(dialogs[0].folder, folder.path());
    EXPECT_TRUE(editing.isChanged()) << "cancelled dialog";
    EXPECT_TRUE(editing.isUntitled());

    const QString chosen = path(QStringLiteral("chosen.tve"));
    prompter.thenChooseFile(chosen);
    ASSERT_TRUE(editing.FileSaveAs());
    EXPECT_EQ(editing.fileName(), chosen);
    EXPECT_EQ(screen.fileName, chosen);
    EXPECT_FALSE(editing.isChanged());
    // Index 4 is the first record's question, which follows the four header lines.
    EXPECT_EQ(fileLines(chosen).value(4), QByteArray("first"));

    screen.question.question = "second";
    ASSERT_TRUE(editing.Save());
    EXPECT_EQ(prompter.fileDialogs().size(), 2) << "no dialog for Save";
    EXPECT_EQ(fileLines(chosen).value(4), QByteArray("second"));

    screen.question.question = "third";
    prompter.thenChooseFile(QString());
    EXPECT_FALSE(editing.FileSaveAs()) << "dialog cancelled";
    // Once the document has a file, Save as suggests its bare file name instead of "XXX".
    EXPECT_EQ(prompter.fileDialogs().constLast().fileName, QStringLiteral("chosen.tve"));
}

TEST_F(ComposerSaving, SaveAsOverwritesAnExistingFileOnlyAfterYes)
{
    const QString existing = path(QStringLiteral("existing.tve"));
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is not a questionnaire, so it is easy to see that it stays unchanged when the
        // author answers No.
        file.write("keep me\r\n");
    }
    screen.question.question = "new";
    const QString question =
        QStringLiteral("The file ") + existing + QStringLiteral(" exists already. Overwrite?");

    // Answers are queued in the order they are asked: the dialog first, then the overwrite
    // question.
    prompter.thenChooseFile(existing).thenAnswer(Button::No);
    EXPECT_FALSE(editing.FileSaveAs());
    EXPECT_EQ(fileLines(existing), Lines{"keep me"});
    EXPECT_TRUE(editing.isUntitled());
    EXPECT_TRUE(editing.isChanged());
    // The prompts are the dialog, a beep, and then the question.
    ASSERT_EQ(prompter.prompts().size(), 3);
    EXPECT_EQ(prompter.prompts()[1].type, Type::QuestionBeep);
    EXPECT_EQ(prompter.prompts()[2].text, question);
    EXPECT_EQ(prompter.prompts()[2].buttons, Button::Yes | Button::No);

    prompter.thenChooseFile(existing).thenAnswer(Button::Yes);
    ASSERT_TRUE(editing.FileSaveAs());
    EXPECT_EQ(fileLines(existing).value(4), QByteArray("new"));
    EXPECT_EQ(editing.fileName(), existing);
}

// Merge and Interchange give the document a name the author neither typed nor opened: Save
// replaces a file of that name only after the overwrite question, and once written the file is the
// document's own.
TEST_F(ComposerSaving, SaveToADerivedNameAsksBeforeReplacingAnExistingFile)
{
    // This file is the one merged in; the derived merge name is placed in its folder A.
    const QString second = writeQuestionnaire(QStringLiteral("A/second.tvd"),
                                              questionnaire("Zweite", {freeRecord("zwei")}));
    const struct {
        const char* operation;
        const char* derived;
        const char* title;
        std::function<bool(ComposerEditing&)> run;
    } cases[] = {
        {"merge", "A/second_first.tve", "First",
         [&](ComposerEditing& e) {
             prompter.thenChooseFile(second);
             return e.Merge();
         }},
        {"interchange", "B/-first.tve", "-First",
         [](ComposerEditing& e) {
             return e.InterchangeQuestionsAndAnswers();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        // Assigning a fresh script keeps the object the editing was built with, and it restarts
        // the message count for each case.
        prompter = ScriptedPrompter();
        open(writeQuestionnaire(QStringLiteral("B/first.tve"),
                                questionnaire("First", {freeRecord("one")})));
        // A file already sits at the name the operation derives, so Save must ask before replacing
        // it.
        const QString derived =
            writeQuestionnaire(QLatin1String(c.derived), questionnaire("Precious", {}));
        ASSERT_TRUE(c.run(editing));
        ASSERT_EQ(editing.fileName(), derived);
        const QString question =
            QStringLiteral("The file ") + derived + QStringLiteral(" exists already. Overwrite?");

        // No cancels the Save, leaves that file untouched and keeps the document changed.
        prompter.thenAnswer(Button::No);
        EXPECT_FALSE(editing.Save());
        EXPECT_EQ(prompter.messageTexts(), QStringList{question});
        EXPECT_EQ(prompter.prompts().constLast().buttons, Button::Yes | Button::No);
        EXPECT_EQ(fileLines(derived), questionnaire("Precious", {}));
        EXPECT_TRUE(editing.isChanged());

        prompter.thenAnswer(Button::Yes);
        ASSERT_TRUE(editing.Save());
        EXPECT_EQ(fileLines(derived).value(1), QByteArray(c.title));
        // Once the file has been written, the name belongs to the document, so a second Save asks
        // nothing and the count stays at the two questions.
        ASSERT_TRUE(editing.Save());
        EXPECT_EQ(prompter.messageTexts().size(), 2) << "the file written is the document's own";
        // Every queued answer was used, so no prompt was skipped and none was left waiting.
        EXPECT_TRUE(prompter.unscripted().isEmpty());
    }
}

TEST_F(ComposerSaving, AFailedSaveIsReportedAndTheDocumentStaysChanged)
{
    const QString file = writeQuestionnaire(QStringLiteral("locked/quiz.tve"),
                                            questionnaire("Quiz", {freeRecord("one")}));
    open(file);
    screen.question.question = "changed";
    const QString lockedFolder = QFileInfo(file).absolutePath();
    // Without write permission the folder allows no file to be created or replaced, so the write
    // fails.
    QFile::setPermissions(lockedFolder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    {
        HeldToFilePermissions asAUser;
        EXPECT_FALSE(editing.Save());
    }
    // Write permission is restored before any ASSERT can return early, so the folder can still be
    // read and removed.
    QFile::setPermissions(lockedFolder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    ASSERT_EQ(prompter.messageTexts().size(), 1);
    const QString report = prompter.messageTexts().constFirst();
    EXPECT_TRUE(report.startsWith(QStringLiteral("The questionnaire could not be saved")))
        << report.toStdString();
    EXPECT_TRUE(report.contains(file)) << report.toStdString();
    const QList<ScriptedPrompter::Prompt>& prompts = prompter.prompts();
    // The error beep comes just before the report, which is the last prompt.
    EXPECT_EQ(prompts[prompts.size() - 2].type, Type::ErrorBeep);
    EXPECT_TRUE(editing.isChanged());
    // A failed save leaves the original file on disk as it was.
    EXPECT_EQ(fileLines(file).value(4), QByteArray("one"));
    EXPECT_EQ(editing.fileName(), file);
}

TEST_F(ComposerSaving, AHundredThousandCharacterFieldIsSavedAndOpenedAgain)
{
    const QByteArray longText = QByteArray(100000, 'x');
    screen.question.hint = longText;
    const QString file = path(QStringLiteral("long.tve"));
    // The untitled Save asks for a name through the dialog, which is answered with this path.
    prompter.thenChooseFile(file);
    ASSERT_TRUE(editing.Save());

    // A new file clears the screen, so the hint checked after reopening comes from disk.
    ASSERT_TRUE(editing.FileNew());
    open(file);
    EXPECT_EQ(screen.question.hint, longText);
}

TEST_F(ComposerSaving, CopyAndPasteCarryEveryFieldAndEveryByte)
{
    QuestionRecord record;
    // Starts at 1 to skip the NUL byte, and leaves out CR and LF because they separate the lines
    // of the copied text.
    for (int byte = 1; byte < 256; ++byte) {
        if (byte != '\r' && byte != '\n')
            record.question.append(char(byte));
    }
    record.answers = {"A", "B", "C", "D"};
    record.notMultipleChoice = false;
    record.correct = AnswerCode::Answers("1010");
    record.keepOrder = true;
    record.answerText = "text";
    record.hint = "hint";
    record.explanationFile = "file.rtf";
    screen.question = record;

    const std::optional<QString> copied = editing.CopyQuestion();
    ASSERT_TRUE(copied.has_value());
    // Copying reads the screen but does not commit it to the document.
    EXPECT_EQ(editing.document().lines(), TQuestionnaire::NewQuestionnaire().lines());

    screen.question = QuestionRecord();
    ASSERT_TRUE(editing.PasteQuestion(*copied));
    EXPECT_EQ(screen.question, record);
    EXPECT_EQ(screen.focus, FakeComposerScreen::Focus::Question);
    EXPECT_EQ(editing.document().lines(), TQuestionnaire::NewQuestionnaire().lines())
        << "the pasted question reaches the document at the next commit";

    screen.question = QuestionRecord();
    // A copied record is ten lines; this keeps sections 0 to 8, which is nine lines, so the paste
    // is refused.
    EXPECT_FALSE(editing.PasteQuestion(copied->section(QStringLiteral("\r\n"), 0, 8) +
                                       QStringLiteral("\r\n")))
        << "nine lines";
    EXPECT_FALSE(editing.PasteQuestion(*copied + QStringLiteral("more\r\n"))) << "eleven lines";
    // A refused paste leaves the screen as it was.
    EXPECT_EQ(screen.question, QuestionRecord());
}

TEST_F(ComposerSaving, CharactersThatCannotBeStoredAreStoredOnlyAfterYes)
{
    const struct {
        const char* operation;
        std::function<bool(ComposerEditing&)> run;
    } operations[] = {
        {"go to question",
         [](ComposerEditing& e) {
             return e.GoToQuestion(2);
         }},
        {"insert",
         [](ComposerEditing& e) {
             return e.InsertQuestion();
         }},
        {"copy",
         [](ComposerEditing& e) {
             return e.CopyQuestion().has_value();
         }},
        {"interchange",
         [](ComposerEditing& e) {
             return e.InterchangeQuestionsAndAnswers();
         }},
        {"commit",
         [](ComposerEditing& e) {
             return e.CommitQuestion();
         }},
        {"save",
         [](ComposerEditing& e) {
             return e.Save();
         }},
    };
    const QString file = writeQuestionnaire(QStringLiteral("plain.tve"),
                                            questionnaire("Plain", {freeRecord("plain")}));
    // Each operation must first store the shown question, so each one meets the warning when the
    // question cannot be stored.
    for (const auto& operation : operations) {
        SCOPED_TRACE(operation.operation);
        Window window(*this);
        open(window, file);
        // Counted after opening, because the shared prompter still holds the prompts of earlier
        // windows.
        const qsizetype shown = prompter.prompts().size();
        window.screen.question.question = "pi ?";
        window.screen.questionStorable = false;

        prompter.thenAnswer(Button::No);
        EXPECT_FALSE(operation.run(window.editing));
        // A No answer costs exactly one beep and one warning.
        ASSERT_EQ(prompter.prompts().size(), shown + 2);
        EXPECT_EQ(prompter.prompts()[shown].type, Type::QuestionBeep);
        EXPECT_EQ(prompter.prompts()[shown + 1].kind, Prompter::Kind::Warning);
        EXPECT_EQ(prompter.prompts()[shown + 1].text, UnstorableWarning);
        // Answering No keeps the current question at 1, even for GoToQuestion(2).
        EXPECT_EQ(window.editing.currentQuestion(), 1);
        EXPECT_EQ(window.screen.questionNumber, 1) << "the number box is put back";
        EXPECT_EQ(window.screen.question.question, QByteArray("pi ?")) << "the author stays";
        EXPECT_EQ(window.editing.document().GetField(1, TQuestionnaire::Question),
                  QByteArray("plain"));
        EXPECT_EQ(fileLines(file).value(4), QByteArray("plain"));

        prompter.thenAnswer(Button::Yes);
        EXPECT_TRUE(operation.run(window.editing));
        EXPECT_TRUE(prompter.unscripted().isEmpty());
        EXPECT_TRUE(window.screen.questionStorable) << "the fields show what is stored";
        // Only Save clears the changed state; the other operations store to the document but not
        // to the file.
        EXPECT_EQ(window.screen.saveEnabled, operation.operation != std::string("save"));
        EXPECT_EQ(window.editing.isChanged(), operation.operation != std::string("save"));
    }
    // Only the save case writes the file, and the window it used opened it with "plain".
    EXPECT_EQ(fileLines(file).value(4), QByteArray("pi ?")) << "stored by Save after Yes";

    Window window(*this);
    open(window, file);
    window.screen.title = "title ?";
    // A header that cannot be stored asks too, and after No the title on disk stays as it was.
    window.screen.headerStorable = false;
    prompter.thenAnswer(Button::No);
    EXPECT_FALSE(window.editing.Save()) << "a title that cannot be stored";
    EXPECT_EQ(fileLines(file).value(1), QByteArray("Plain"));
}

// The warnings about characters a questionnaire cannot hold name the zoom window's button as it
// is labelled, in every built-in language.
TEST(UnstorableCharacterWarnings, NameTheButtonAsItIsLabelled)
{
    InterfaceTexts texts;
    // For each built-in language, the zoom button's caption must appear in quotes in both
    // warnings.
    for (const TextTable::Column column : {TextTable::Column::English, TextTable::Column::German}) {
        texts.applyBuiltIn(column);
        const QString button = texts.text(QStringLiteral("TZoomForm.SpeedButton1.caption"));
        for (const char* key :
             {"TZoomForm.UnicodeWarning.message", "TTavoComposeForm.UnicodeWarning.message"}) {
            const QString warning = texts.text(QLatin1String(key));
            EXPECT_TRUE(warning.contains(QLatin1Char('"') + button + QLatin1Char('"')))
                << key << ": " << warning.toStdString();
        }
    }
}

TEST_F(ComposerSaving, PasteAsksBeforeCharactersOutsideTheCodePage)
{
    // Ten lines whose question holds a character outside the code page.
    const QString pi = QString::fromUtf8("π\r\n\r\n\r\n\r\n\r\n4\r\n\r\n\r\n\r\n\r\n");
    prompter.thenAnswer(Button::No);
    EXPECT_FALSE(editing.PasteQuestion(pi));
    EXPECT_EQ(screen.question, QuestionRecord());
    EXPECT_EQ(prompter.messageTexts(), QStringList{UnstorableWarning});

    prompter.thenAnswer(Button::Yes);
    ASSERT_TRUE(editing.PasteQuestion(pi));
    // After Yes, the character that cannot be stored is kept as "?".
    EXPECT_EQ(screen.question.question, QByteArray("?"));
}

TEST_F(ComposerSaving, WorkOnScreenIsNotLostWithoutAQuestion)
{
    // One record with all ten fields empty, including the sixth.
    const QString file = writeQuestionnaire(
        QStringLiteral("quiz.tve"),
        questionnaire("Quiz", {{"empty code", "", "", "", "", "", "", "", "", ""}}));
    open(file);
    // Opening this file and showing it counts as no change.
    EXPECT_TRUE(editing.AskSaveChanges()) << "an empty code shown as \"&not\" is no change";
    screen.question.notMultipleChoice = false;
    EXPECT_TRUE(editing.AskSaveChanges()) << "no mark at all stores the same empty code";
    EXPECT_TRUE(prompter.messageTexts().isEmpty());

    const struct {
        std::function<void(FakeComposerScreen&)> type;
        const char* what;
    } typings[] = {
        {[](FakeComposerScreen& s) { s.question.hint = "typed"; }, "a field of the question"},
        {[](FakeComposerScreen& s) {
             s.question.notMultipleChoice = false;
             s.question.correct.set(1);
         },
         "the marks"},
        {[](FakeComposerScreen& s) { s.question.keepOrder = true; }, "the order mark"},
        {[](FakeComposerScreen& s) { s.title = "typed"; }, "the title"},
        {[](FakeComposerScreen& s) { s.author = "typed"; }, "the author"},
    };
    // Each typing gets a new window on the freshly read file, so earlier typings do not carry
    // over.
    for (const auto& typing : typings) {
        SCOPED_TRACE(typing.what);
        Window window(*this);
        open(window, file);
        typing.type(window.screen);
        const qsizetype asked = prompter.messageTexts().size();
        // Cancel makes AskSaveChanges return false after it has asked its one question.
        prompter.thenAnswer(Button::Cancel);
        EXPECT_FALSE(window.editing.AskSaveChanges());
        EXPECT_EQ(prompter.messageTexts().size(), asked + 1);
        EXPECT_EQ(prompter.messageTexts().constLast(),
                  QStringLiteral("The file ") + file +
                      QStringLiteral(" has been changed. Do you want to save it?"));
    }
}

TEST_F(ComposerSaving, WorkThatCouldNotBeSavedStopsTheAskingOperation)
{
    screen.question.question = "precious";
    // Moving on commits "precious" into question 1 of the document, which is still untitled.
    ASSERT_TRUE(editing.GoToQuestion(2));

    // Yes to saving leads to Save as; cancelling that dialog must stop FileNew and keep the work.
    prompter.thenAnswer(Button::Yes).thenChooseFile(QString());
    EXPECT_FALSE(editing.FileNew()) << "the Save as dialog was cancelled";
    EXPECT_EQ(editing.document().GetField(1, TQuestionnaire::Question), QByteArray("precious"));
    EXPECT_TRUE(editing.isChanged());

    // A folder with a questionnaire's name exists, so it triggers the overwrite question and then
    // the write fails.
    QDir(folder.path()).mkpath(QStringLiteral("folder.tve"));
    // Yes to saving, choose the folder, and Yes to overwriting it.
    prompter.thenAnswer(Button::Yes)
        .thenChooseFile(path(QStringLiteral("folder.tve")))
        .thenAnswer(Button::Yes);
    // The failed save stops FileNew, so the work and the untitled state are kept.
    EXPECT_FALSE(editing.FileNew()) << "the save failed";
    EXPECT_EQ(editing.document().GetField(1, TQuestionnaire::Question), QByteArray("precious"));
    EXPECT_TRUE(editing.isUntitled());
    EXPECT_TRUE(prompter.unscripted().isEmpty());

    const QString file = path(QStringLiteral("saved.tve"));
    // With a writable name the save succeeds and FileNew goes ahead.
    prompter.thenAnswer(Button::Yes).thenChooseFile(file);
    EXPECT_TRUE(editing.FileNew());
    EXPECT_EQ(fileLines(file).value(4), QByteArray("precious"));
}

TEST_F(ComposerSaving, AFileCutShortByANulByteIsOpenedWithAWarning)
{
    const QString file = path(QStringLiteral("nul.tve"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // The explicit length of 11 keeps the bytes after the embedded NUL, which a plain C-string
        // literal would drop.
        out.write(QByteArray(TQuestionnaire::VersionLine1) +
                  "\r\nTitle\r\nAnna\r\nMS Sans Serif\r\n" + QByteArray("q\0rest\r\nmore", 11));
    }
    open(file);
    ASSERT_EQ(prompter.messageTexts().size(), 1);
    EXPECT_EQ(prompter.prompts().constLast().kind, Prompter::Kind::Warning);
    EXPECT_EQ(prompter.messageTexts().constFirst(),
              QStringLiteral("This file ends early at a NUL byte: what follows it has not been "
                             "read, and it will be lost if you save over the file:\r\n") +
                  file);
    // Only the bytes before the NUL are read into the question.
    EXPECT_EQ(screen.question.question, QByteArray("q"));

    open(writeQuestionnaire(QStringLiteral("clean.tve"), questionnaire("Clean", {})));
    // The count stays at the first warning, so a complete file opens without one.
    EXPECT_EQ(prompter.messageTexts().size(), 1) << "no warning for a whole file";
}

} // namespace
