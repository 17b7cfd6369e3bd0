#include "ComposerFixture.h"
#include "HeldToFilePermissions.h"
#include "questionnaire/QuestionnaireFiles.h"

#include <QFile>
#include <QFileInfo>

namespace {

using Button = Prompter::Button;
using Type = ScriptedPrompter::Type;

// Uses the fixture's editing object, fake screen and scripted prompter, which every test below
// drives and checks, under this suite's name.
class ComposerEditing_ : public ComposerFixture {};

TEST_F(ComposerEditing_, StartsAsAnUntitledFreeAnswerQuestion)
{
    // A fresh editor holds the new questionnaire's 14 lines: four header lines (version, title,
    // author, font) and one 10-line question record.
    EXPECT_EQ(editing.document().lines(), TQuestionnaire::NewQuestionnaire().lines());
    EXPECT_EQ(screen.fileName, QStringLiteral("XXX"));
    EXPECT_EQ(screen.chosenFont, QByteArray("MS Sans Serif"));
    EXPECT_TRUE(screen.question.notMultipleChoice);
    EXPECT_EQ(screen.questionCount, 1);
    EXPECT_EQ(screen.focus, FakeComposerScreen::Focus::Title);
    // Nothing has been typed or committed yet, so no save is offered and the prompter has recorded
    // no prompt.
    EXPECT_FALSE(editing.isChanged());
    EXPECT_FALSE(screen.saveEnabled);
    EXPECT_TRUE(prompter.prompts().isEmpty());
}

TEST_F(ComposerEditing_, GoingBeyondTheLastQuestionGrowsTheDocumentByEmptyRecords)
{
    // These fields sit only on the screen until GoToQuestion commits them into record 1.
    screen.question.question = "Capital of France?";
    screen.question.answers[0] = "Paris";
    ASSERT_TRUE(editing.GoToQuestion(5));

    const TQuestionnaire& document = editing.document();
    // Moving to question 5 fills in records 2 to 4, so the document holds 4 header lines plus 5
    // records of 10 lines: 4 + 5 × 10 = 54.
    EXPECT_EQ(document.lineCount(), 54);
    EXPECT_EQ(document.GetField(1, TQuestionnaire::Question), QByteArray("Capital of France?"));
    // A question marked as not multiple choice is committed with answer code "4".
    EXPECT_EQ(document.GetField(1, TQuestionnaire::AnswerCode), QByteArray("4"));
    for (int question = 2; question <= 4; ++question) {
        for (int field = 0; field < TQuestionnaire::RecordLineCount; ++field)
            EXPECT_TRUE(document.GetField(question, field).isEmpty()) << question << "/" << field;
    }
    EXPECT_EQ(screen.questionCount, 5);
    EXPECT_EQ(editing.currentQuestion(), 5);
    // The new last record shows as the default QuestionRecord, which is a free-answer question
    // with every text field empty.
    EXPECT_EQ(screen.question, QuestionRecord()) << "question 5 shows empty, with \"&not\"";
    EXPECT_TRUE(editing.isChanged());
    EXPECT_TRUE(screen.saveEnabled);

    // Saving this untitled document opens a file dialog, so the prompter is told in advance which
    // file to choose.
    prompter.thenChooseFile(path(QStringLiteral("grown.tve")));
    ASSERT_TRUE(editing.Save());
    const Lines saved = fileLines(path(QStringLiteral("grown.tve")));
    EXPECT_EQ(saved.size(), 54);
    // The first line written is VersionLine1.
    EXPECT_EQ(saved[0], QByteArray(TQuestionnaire::VersionLine1));
}

TEST_F(ComposerEditing_, AQuestionLeftAndShownAgainKeepsEveryField)
{
    // Every field is set away from its default so that a field lost on the way from the screen to
    // the document and back would show as a mismatch.
    QuestionRecord record;
    record.question = "Which are prime?";
    record.answers = {"2", "4", "7", "9"};
    record.notMultipleChoice = false;
    record.correct = AnswerCode::Answers("0101");
    record.keepOrder = true;
    record.answerText = "Right.";
    record.hint = "Divisors";
    record.explanationFile = "primes.rtf";
    screen.question = record;

    ASSERT_TRUE(editing.GoToQuestion(2));
    ASSERT_TRUE(editing.GoToQuestion(1));
    EXPECT_EQ(screen.question, record);
    // The committed record holds the encoded answer code and, because keepOrder is set, the order
    // mark "C".
    EXPECT_EQ(editing.document().GetField(1, TQuestionnaire::AnswerCode), QByteArray("02"));
    EXPECT_EQ(editing.document().GetField(1, TQuestionnaire::OrderMark), QByteArray("C"));
    EXPECT_EQ(screen.questionNumber, 1);
}

TEST_F(ComposerEditing_, InsertPutsAnEmptyQuestionBeforeTheCurrentOne)
{
    open(writeQuestionnaire(QStringLiteral("two.tve"),
                            questionnaire("Two", {freeRecord("one"), freeRecord("two")})));
    ASSERT_TRUE(editing.GoToQuestion(2));
    // The edit is on screen only; InsertQuestion must commit it before it shifts the records, or
    // question 3 would still read "two".
    screen.question.question = "two, edited";

    ASSERT_TRUE(editing.InsertQuestion());
    const TQuestionnaire& document = editing.document();
    // The empty record takes position 2, and the former question 2 moves to 3 carrying the edit.
    EXPECT_EQ(document.QuestionCount(), 3);
    EXPECT_EQ(document.GetField(1, TQuestionnaire::Question), QByteArray("one"));
    EXPECT_TRUE(document.GetField(2, TQuestionnaire::Question).isEmpty());
    EXPECT_TRUE(document.GetField(2, TQuestionnaire::AnswerCode).isEmpty());
    EXPECT_EQ(document.GetField(3, TQuestionnaire::Question), QByteArray("two, edited"));
    EXPECT_EQ(editing.currentQuestion(), 2);
    // The cursor stays at 2, which is now the new empty question.
    EXPECT_EQ(screen.question, QuestionRecord());
    EXPECT_EQ(screen.questionCount, 3);
}

TEST_F(ComposerEditing_, DeleteShowsTheQuestionThatTakesItsPlace)
{
    open(writeQuestionnaire(
        QStringLiteral("three.tve"),
        questionnaire("Three", {freeRecord("one"), freeRecord("two"), freeRecord("three")})));

    ASSERT_TRUE(editing.GoToQuestion(2));
    // This text is never committed: DeleteQuestion drops the current record together with what is
    // typed for it.
    screen.question.question = "typed, never committed";
    ASSERT_TRUE(editing.DeleteQuestion());
    // After the middle question is deleted, the following one moves up into position 2 and is
    // shown there.
    EXPECT_EQ(editing.currentQuestion(), 2);
    EXPECT_EQ(screen.question.question, QByteArray("three"));
    EXPECT_EQ(screen.questionCount, 2);

    ASSERT_TRUE(editing.DeleteQuestion()) << "the last question";
    // When the last question is deleted, there is nothing to move up, so the previous question
    // becomes current.
    EXPECT_EQ(editing.currentQuestion(), 1);
    EXPECT_EQ(screen.questionNumber, 1);
    EXPECT_EQ(screen.question.question, QByteArray("one"));
    EXPECT_EQ(editing.document().lines(), questionnaire("Three", {freeRecord("one")}));

    // Deleting is refused when only one question is left, and the document keeps its 4 + 10 = 14
    // lines.
    EXPECT_FALSE(editing.DeleteQuestion()) << "the only question";
    EXPECT_EQ(editing.document().lineCount(), 14);
}

TEST_F(ComposerEditing_, DeleteLeavesADocumentWithoutACompleteQuestion)
{
    // The header and only the first line of a question, which is one line short of a full record.
    const Lines shortFile = {TQuestionnaire::VersionLine1, "Short", "Anna", "MS Sans Serif", "q"};
    open(writeQuestionnaire(QStringLiteral("short.tve"), shortFile));
    EXPECT_FALSE(editing.DeleteQuestion());
    Lines whole = shortFile;
    // Opening pads the short record with empty lines up to 14, and the refused delete leaves that
    // padded form unchanged.
    whole.resize(14);
    EXPECT_EQ(editing.document().lines(), whole) << "the question opened, held whole";
}

TEST_F(ComposerEditing_, ADeletedQuestionIsWorkToBeSaved)
{
    const QString file = writeQuestionnaire(
        QStringLiteral("two.tve"), questionnaire("Two", {freeRecord("one"), freeRecord("two")}));
    open(file);
    ASSERT_TRUE(editing.DeleteQuestion());
    // The delete commits nothing from the screen, so isChanged stays false, yet Save is still
    // enabled because the document differs from the file.
    EXPECT_FALSE(editing.isChanged()) << "no question was committed";
    EXPECT_TRUE(screen.saveEnabled);

    // Answering Yes to the save question writes the document back to the file it was opened from.
    prompter.thenAnswer(Button::Yes);
    ASSERT_TRUE(editing.AskSaveChanges());
    EXPECT_EQ(prompter.messageTexts(), QStringList{saveQuestion()});
    EXPECT_EQ(fileLines(file), questionnaire("Two", {freeRecord("two")}));
    // After the save, a second call asks nothing; the message count stays at 1.
    EXPECT_TRUE(editing.AskSaveChanges()) << "saved: nothing more to ask";
    EXPECT_EQ(prompter.messageTexts().size(), 1);
}

TEST_F(ComposerEditing_, InterchangeTwiceRestoresQuestionsTitleAndFileName)
{
    // The first record is a free-answer question (code "4", order mark "C") with two extra answers
    // that the interchange will not keep.
    const QString file = writeQuestionnaire(
        QStringLiteral("Vocab.tve"),
        questionnaire("Words", {{"house", "Haus", "maison", "casa", "", "4", "C", "ok", "", ""},
                                freeRecord("tree", "Baum")}));
    open(file);

    ASSERT_TRUE(editing.InterchangeQuestionsAndAnswers());
    // The swapped document is named with "-" put before the file's base name, in the same folder.
    const QString swappedFile = path(QStringLiteral("-Vocab.tve"));
    EXPECT_EQ(editing.fileName(), swappedFile);
    EXPECT_EQ(screen.fileName, swappedFile);
    // Interchanging only renames the document; the file is not written until it is saved.
    EXPECT_FALSE(QFileInfo::exists(swappedFile)) << "nothing is written";
    EXPECT_EQ(editing.document().Title(), QByteArray("-Words"));
    EXPECT_EQ(screen.title, QByteArray("-Words"));
    EXPECT_GE(screen.titleMarkUpdates, 1);
    EXPECT_EQ(editing.document().lines().mid(4, 10),
              Lines({"Haus", "house", "", "", "", "4", "C", "ok", "", ""}));
    EXPECT_EQ(screen.question.question, QByteArray("Haus"));
    EXPECT_EQ(screen.question.answers[1], QByteArray());
    // With a normal font, the font choice is not applied again after the swap.
    EXPECT_EQ(screen.fontChoicesAppliedAgain, 0) << "the normal font";

    // A second interchange takes the "-" off both the file name and the title, restoring the
    // originals.
    ASSERT_TRUE(editing.InterchangeQuestionsAndAnswers());
    EXPECT_EQ(editing.fileName(), file);
    EXPECT_EQ(editing.document().Title(), QByteArray("Words"));
    // The extra answers cleared by the first swap do not come back.
    EXPECT_EQ(editing.document().lines().mid(4, 20),
              Lines({"house", "Haus", "", "", "", "4", "C", "ok", "", "",
                     "tree",  "Baum", "", "", "", "4", "",  "",   "", ""}));
}

TEST_F(ComposerEditing_, InterchangeRefusesMultipleChoiceAndEmptyCodes)
{
    // The same refusal text is expected whether the record is multiple choice or has an empty
    // answer code.
    const QString refusal = QStringLiteral(
        "It is not possible to interchange questions and answers. The questionnaire contains "
        "multiple choice questions.");
    const struct {
        Lines record;
        const char* what;
    } cases[] = {
        {{"q", "a", "", "", "", "0", "", "", "", ""}, "a multiple-choice question"},
        {{"q", "a", "", "", "", "", "", "", "", ""}, "an empty answer code"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = writeQuestionnaire(
            QStringLiteral("mixed.tve"), questionnaire("Mixed", {freeRecord("one"), c.record}));
        // Each case gets its own Window, but the prompt count is read from the fixture's prompter,
        // which therefore records this window's prompts too.
        Window window(*this);
        open(window, file);
        // shown is the number of prompts made while opening, so that only the prompts made by the
        // interchange are checked.
        const qsizetype shown = prompter.prompts().size();

        EXPECT_FALSE(window.editing.InterchangeQuestionsAndAnswers());
        // A refusal makes exactly two prompts, an error beep and then the message.
        ASSERT_EQ(prompter.prompts().size(), shown + 2);
        EXPECT_EQ(prompter.prompts()[shown].type, Type::ErrorBeep);
        EXPECT_EQ(prompter.prompts()[shown + 1].text, refusal);
        // The title and file name stay unchanged after a refusal.
        EXPECT_EQ(window.editing.document().Title(), QByteArray("Mixed"));
        EXPECT_EQ(window.editing.fileName(), file);
        // The screen question is still committed before the check that refuses, so the document
        // counts as changed.
        EXPECT_TRUE(window.editing.isChanged()) << "the question on screen was committed";
    }

    // Records created by going past the end have empty answer codes, so the fixture's own document
    // is refused too.
    ASSERT_TRUE(editing.GoToQuestion(3));
    EXPECT_FALSE(editing.InterchangeQuestionsAndAnswers()) << "records made by going past the end";
}

TEST_F(ComposerEditing_, InterchangeOfASpecialFontAppliesTheChoiceAgain)
{
    Lines lines = questionnaire("Greek", {freeRecord("alpha", "a")});
    lines[3] = "Symbol";
    open(writeQuestionnaire(QStringLiteral("greek.tve"), lines));
    EXPECT_EQ(screen.chosenFont, QByteArray("Symbol"));
    ASSERT_TRUE(editing.InterchangeQuestionsAndAnswers());
    // With a special font such as Symbol, the swap applies the font choice again exactly once, and
    // the font name itself is kept.
    EXPECT_EQ(screen.fontChoicesAppliedAgain, 1);
    EXPECT_EQ(editing.document().FontName(), QByteArray("Symbol"));
}

TEST_F(ComposerEditing_, MergeAppendsTheQuestionsAndNamesTheResultAfterBoth)
{
    // The file to merge is in folder A with extension .tvd, and the open document is in folder B
    // with .tve, so the test can tell which parts the new name takes from each.
    const QString second =
        writeQuestionnaire(QStringLiteral("A/second.tvd"),
                           questionnaire("Zweite", {freeRecord("zwei"), freeRecord("drei")}));
    open(writeQuestionnaire(QStringLiteral("B/first.tve"),
                            questionnaire("First", {freeRecord("one")})));
    screen.question.question = "one, on screen";

    prompter.thenChooseFile(second);
    ASSERT_TRUE(editing.Merge());
    // The merged name is the second file's base name, an underscore and the first's base name,
    // with the first file's extension, in the second file's folder.
    EXPECT_EQ(editing.fileName(), path(QStringLiteral("A/second_first.tve")));
    EXPECT_EQ(screen.fileName, editing.fileName());
    // The header stays that of the open document; the screen text is committed as record 1 and the
    // merged records follow it.
    EXPECT_EQ(editing.document().lines(),
              questionnaire("First", {freeRecord("one"), freeRecord("zwei"), freeRecord("drei")}));
    EXPECT_EQ(screen.questionCount, 3);
    EXPECT_EQ(screen.question.question, QByteArray("one, on screen")) << "fields untouched";
    EXPECT_EQ(editing.currentQuestion(), 1);
    EXPECT_TRUE(editing.isChanged());
    EXPECT_TRUE(screen.saveEnabled);
    // Merging does not ask about saving the open work; it changes the document itself and marks it
    // changed.
    EXPECT_TRUE(prompter.messageTexts().isEmpty()) << "no save question";
}

TEST_F(ComposerEditing_, MergeRefusesAnInvalidFile)
{
    // A file whose first line is not a version line.
    const QString bad = writeQuestionnaire(QStringLiteral("bad.tve"), {"no version", "x"});
    prompter.thenChooseFile(bad);
    EXPECT_FALSE(editing.Merge());
    EXPECT_EQ(prompter.messageTexts(),
              QStringList{QStringLiteral("This is no valid questionnaire!")});
    // A refused merge leaves the new document, its untitled state and its unchanged flag as they
    // were.
    EXPECT_EQ(editing.document().lines(), TQuestionnaire::NewQuestionnaire().lines());
    EXPECT_TRUE(editing.isUntitled());
    EXPECT_FALSE(editing.isChanged());

    // An empty choice is taken as a cancelled dialog, and Merge returns false.
    prompter.thenChooseFile(QString());
    EXPECT_FALSE(editing.Merge()) << "cancelled dialog";
}

// A file that cannot be read is reported with the system's reason, in Open and in Merge, and
// leaves the document as it was.
TEST_F(ComposerEditing_, AFileThatCannotBeReadIsReportedWithTheSystemsReason)
{
    const QString locked = writeQuestionnaire(QStringLiteral("locked.tve"),
                                              questionnaire("Locked", {freeRecord("one")}));
    // Clearing every permission makes the file unreadable to its owner.
    QFile::setPermissions(locked, QFileDevice::Permissions());
    const QString folderPath = path(QStringLiteral("folder.tve"));
    // A folder with a questionnaire extension, so that only its being a folder makes it fail.
    ASSERT_TRUE(QDir().mkpath(folderPath));
    const struct {
        const char* what;
        QString path;
        const char* reason;
    } files[] = {
        {"no permission", locked, "The file could not be read: "},
        {"a folder", folderPath, "It is a folder, not a file: "},
        // Reading a process's memory from its start fails with an input or output error.
        {"an input or output error", QStringLiteral("/proc/self/mem"),
         "The file could not be read: "},
    };
    const struct {
        const char* operation;
        // std::function lets the open and merge calls go through the same loop over the files.
        std::function<bool(ComposerEditing&)> run;
    } operations[] = {
        {"open",
         [](ComposerEditing& e) {
             return e.FileOpen();
         }},
        {"merge",
         [](ComposerEditing& e) {
             return e.Merge();
         }},
    };
    for (const auto& operation : operations) {
        for (const auto& file : files) {
            SCOPED_TRACE(std::string(operation.operation) + ", " + file.what);
            // A fresh prompter for each pair makes the message and prompt indexes below start at
            // zero.
            prompter = ScriptedPrompter();
            prompter.thenChooseFile(file.path);
            {
                // The permission guard lasts only for the one call, so the fixture's own file work
                // around it is not affected.
                HeldToFilePermissions asAUser;
                EXPECT_FALSE(operation.run(editing));
            }
            ASSERT_EQ(prompter.messageTexts().size(), 1);
            const QString message = prompter.messageTexts().constFirst();
            // The message names the file on its own line and then gives the reason this code found
            // for the failure.
            EXPECT_TRUE(
                message.startsWith(QStringLiteral("The questionnaire could not be read:\r\n") +
                                   file.path + QStringLiteral("\r\n") + QLatin1String(file.reason)))
                << message.toStdString();
            // Some text must follow the reason prefix, which is the reason given by the system.
            EXPECT_GT(message.size(),
                      message.indexOf(QLatin1String(file.reason)) + qsizetype(strlen(file.reason)))
                << "the system's words follow";
            // The open dialog comes first and the error beep second, before the message.
            EXPECT_EQ(prompter.prompts().constFirst().type, Type::OpenFile);
            EXPECT_EQ(prompter.prompts()[1].type, Type::ErrorBeep);
            // Each failed read leaves the new, untitled document unchanged.
            EXPECT_EQ(editing.document().lines(), TQuestionnaire::NewQuestionnaire().lines());
            EXPECT_TRUE(editing.isUntitled());
        }
    }
}

// Merge warns about a file cut short by a NUL byte, as Open does: what follows it is not merged.
TEST_F(ComposerEditing_, MergeWarnsAboutAFileCutShortByANulByte)
{
    const QString file = path(QStringLiteral("nul.tve"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        QByteArray bytes;
        for (const QByteArray& line : questionnaire("Cut", {freeRecord("kept")}))
            bytes += line + "\r\n";
        // The explicit length of 11 keeps the NUL byte and what follows it in the bytes written,
        // since a C string literal alone would stop at the NUL.
        out.write(bytes + QByteArray("lost\0rest\r\n", 11));
    }
    prompter.thenChooseFile(file);
    // Merging still succeeds with the part read before the NUL.
    ASSERT_TRUE(editing.Merge());
    ASSERT_EQ(prompter.messageTexts().size(), 1);
    // The cut is reported as a warning, not as an error.
    EXPECT_EQ(prompter.prompts().constLast().kind, Prompter::Kind::Warning);
    EXPECT_EQ(prompter.messageTexts().constFirst(),
              QStringLiteral("This file ends early at a NUL byte: what follows it has not been "
                             "read and is not merged:\r\n") +
                  file);
    // The new document's own question is record 1, so the one merged question becomes record 2.
    EXPECT_EQ(editing.document().GetField(2, TQuestionnaire::Question), QByteArray("kept"));
}

TEST_F(ComposerEditing_, UntitledDocumentsStayUntitledThroughMergeAndInterchange)
{
    const QString second = writeQuestionnaire(QStringLiteral("A/second.tvd"),
                                              questionnaire("Zweite", {freeRecord("zwei")}));
    prompter.thenChooseFile(second);
    ASSERT_TRUE(editing.Merge());
    // A merge into an untitled document does not give it the merged name.
    EXPECT_TRUE(editing.isUntitled());
    EXPECT_EQ(screen.fileName, QStringLiteral("XXX"));
    ASSERT_TRUE(editing.InterchangeQuestionsAndAnswers());
    EXPECT_TRUE(editing.isUntitled());
    EXPECT_EQ(screen.fileName, QStringLiteral("XXX"));
    // Interchange still puts "-" before the title, here that of the untitled document.
    EXPECT_EQ(editing.document().Title(), QByteArray("-XXX"));

    const QString chosen = path(QStringLiteral("A/chosen.tve"));
    prompter.thenChooseFile(chosen);
    // An untitled document still has no file name, so Save opens a dialog.
    ASSERT_TRUE(editing.Save()) << "an untitled document is saved through the dialog";
    const QList<Prompter::FileDialog> dialogs = prompter.fileDialogs();
    ASSERT_EQ(dialogs.size(), 2);
    // The dialog suggests the name that the merge and the interchange would have built, and it
    // starts in the folder of the file last chosen.
    EXPECT_EQ(dialogs[1].fileName, QStringLiteral("-second_XXX"));
    EXPECT_EQ(dialogs[1].folder, QFileInfo(second).absolutePath()) << "the last folder chosen";
    EXPECT_EQ(editing.fileName(), chosen);
}

TEST_F(ComposerEditing_, ARefusedFileLeavesTheDocumentAsItWas)
{
    const QString good = writeQuestionnaire(
        QStringLiteral("good.tve"), questionnaire("Good", {freeRecord("one"), freeRecord("two")}));
    open(good);
    const Lines before = editing.document().lines();
    // A copy of the screen state from before the refused opens, for comparison.
    const FakeComposerScreen shown = screen;

    const struct {
        Lines lines;
        const char* what;
    } cases[] = {
        {{"** Questionnaire for Tavo Version 3.0 **", "T", "A", "MS Sans Serif"}, "wrong version"},
        {{"** Questionnaire for Tavo Version 1.0 ** ", "T", "A", "MS Sans Serif"},
         "trailing blank"},
        {{TQuestionnaire::VersionLine1, "T", "A"}, "only three lines"},
        {{}, "empty file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompter.thenChooseFile(writeQuestionnaire(QStringLiteral("refused.tve"), c.lines));
        EXPECT_FALSE(editing.FileOpen());
        EXPECT_EQ(prompter.messageTexts().constLast(),
                  QStringLiteral("This is no valid questionnaire!"));
        EXPECT_EQ(editing.document().lines(), before);
        EXPECT_EQ(editing.fileName(), good);
        EXPECT_EQ(screen.fileName, good);
        EXPECT_EQ(screen.question, shown.question);
        EXPECT_EQ(screen.title, shown.title);
        // A refused open must not leave the editor in its opening state.
        EXPECT_FALSE(editing.isOpening());
    }
    // A file that does not exist fails when read, and the document is kept.
    prompter.thenChooseFile(path(QStringLiteral("missing.tve")));
    EXPECT_FALSE(editing.FileOpen()) << "a file that cannot be read";
    EXPECT_EQ(editing.document().lines(), before);
    EXPECT_EQ(prompter.unscripted(), QStringList());
}

TEST_F(ComposerEditing_, AFileWithoutAQuestionRecordOpensWithAnEmptyQuestion)
{
    // The other accepted version line, with a header and a lone question line but no full record.
    const Lines header = {TQuestionnaire::VersionLine2, "-Title", "Anna", "HebrewTH", "question"};
    open(writeQuestionnaire(QStringLiteral("header.tvx"), header));
    EXPECT_EQ(screen.title, QByteArray("-Title"));
    EXPECT_EQ(screen.author, QByteArray("Anna"));
    EXPECT_EQ(screen.chosenFont, QByteArray("HebrewTH"));
    EXPECT_EQ(screen.question.question, QByteArray("question"));
    EXPECT_TRUE(screen.question.notMultipleChoice);
    EXPECT_EQ(screen.questionCount, 1) << "the question on screen";
    // The cursor goes to the question field, not to the title as it does for a new document.
    EXPECT_EQ(screen.focus, FakeComposerScreen::Focus::Question);
    // Opening alone marks nothing as changed, so no save question is asked.
    EXPECT_TRUE(editing.AskSaveChanges()) << "nothing typed";
    EXPECT_TRUE(prompter.messageTexts().isEmpty());

    ASSERT_TRUE(editing.Save());
    // Saving writes VersionLine1 whatever version was read, and pads the record to 10 lines with
    // the free-answer code "4".
    EXPECT_EQ(fileLines(editing.fileName()),
              Lines({TQuestionnaire::VersionLine1, "-Title", "Anna", "HebrewTH", "question", "", "",
                     "", "", "4", "", "", "", ""}));
}

// A question written without the empty lines at the end of its record (13 lines in all) is the
// questionnaire's one question.
TEST_F(ComposerEditing_, AQuestionWithoutItsLastEmptyLinesCountsAsOne)
{
    Lines lines = questionnaire("Short", {freeRecord("only", "answer")});
    // Dropping the record's last empty line leaves 4 header lines plus 9 record lines.
    lines.removeLast();
    ASSERT_EQ(lines.size(), 13);
    open(writeQuestionnaire(QStringLiteral("short.tve"), lines));
    EXPECT_EQ(screen.questionCount, 1);
    EXPECT_EQ(editing.document().QuestionCount(), 1);
    EXPECT_EQ(screen.question.question, QByteArray("only"));
    EXPECT_TRUE(editing.AskSaveChanges()) << "only opened";
    EXPECT_TRUE(prompter.messageTexts().isEmpty());
}

TEST_F(ComposerEditing_, OpenDialogsStartInTheLastFolderChosen)
{
    const QString file =
        writeQuestionnaire(QStringLiteral("sub/q.tvd"), questionnaire("Q", {freeRecord("q")}));
    open(file);
    prompter.thenChooseFile(QString());
    EXPECT_FALSE(editing.FileOpen()) << "cancelled";
    EXPECT_EQ(editing.fileName(), file);

    const QList<Prompter::FileDialog> dialogs = prompter.fileDialogs();
    ASSERT_EQ(dialogs.size(), 2);
    // The first dialog starts in the fixture's folder, with the dialog filter's row 2 selected.
    EXPECT_EQ(dialogs[0].folder, folder.path());
    EXPECT_EQ(dialogs[0].caption, QStringLiteral("Open file"));
    EXPECT_EQ(dialogs[0].filter, QuestionnaireFiles::DialogFilter());
    EXPECT_EQ(dialogs[0].filterRow, 2);
    // After a file is opened, later dialogs start in that file's folder.
    EXPECT_EQ(dialogs[1].folder, QFileInfo(file).absolutePath());
}

TEST_F(ComposerEditing_, NewFileAsksFirstAndCancelKeepsTheWork)
{
    screen.question.question = "typed";
    // Going to question 2 commits the typed text and adds a record, so there is unsaved work.
    ASSERT_TRUE(editing.GoToQuestion(2));
    prompter.thenAnswer(Button::Cancel);
    EXPECT_FALSE(editing.FileNew());
    EXPECT_EQ(editing.document().QuestionCount(), 2);
    // Before the confirmation comes a question beep, and the untitled document is named XXX in its
    // text.
    ASSERT_EQ(prompter.prompts().size(), 2);
    EXPECT_EQ(prompter.prompts()[0].type, Type::QuestionBeep);
    EXPECT_EQ(prompter.prompts()[1].kind, Prompter::Kind::Confirmation);
    EXPECT_EQ(prompter.prompts()[1].text, QStringLiteral("The file XXX has been changed. Do you "
                                                         "want to save it?"));
    EXPECT_EQ(prompter.prompts()[1].buttons, Button::Yes | Button::No | Button::Cancel);

    // No discards the work without saving, and the new questionnaire replaces it.
    prompter.thenAnswer(Button::No);
    ASSERT_TRUE(editing.FileNew());
    EXPECT_EQ(editing.document().lines(), TQuestionnaire::NewQuestionnaire().lines());
    EXPECT_FALSE(editing.isChanged());
}

} // namespace
