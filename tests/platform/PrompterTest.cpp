/*
 * Tests QtPrompter against real Qt dialogs, FileFilter's conversion of stored "name|patterns|..."
 * filter strings, and ScriptedPrompter, which answers prompts from a queue and records each one.
 * The dialogs are modal and block the call that opens them, so each test first schedules
 * whenShown. Its timer fires inside the dialog's own event loop, acts on the dialog and so lets
 * the blocking call return.
 */
#include "ScriptedPrompter.h"
#include "platform/FileFilter.h"
#include "platform/forms/QtPrompter.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Button = Prompter::Button;
using Kind = Prompter::Kind;
using Type = ScriptedPrompter::Type;

// Runs `act` on the modal dialog of type T as soon as it is shown.
template <typename T> void whenShown(std::function<void(T*)> act)
{
    // The timer is parented to qApp and act is captured by value, because whenShown returns before
    // the dialog exists. Polling every 10 ms, it stops and deletes itself before acting, so act
    // runs once.
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(dialog);
        }
    });
    timer->start(10);
}

TEST(QtPrompter, MessageBoxShowsKindTextAndButtons)
{
    QtPrompter prompter;
    QString shownText;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    whenShown<QMessageBox>([&](QMessageBox* box) {
        shownText = box->text();
        shownIcon = box->icon();
        // Clicking No ends the dialog, so message returns Button::No.
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(prompter.message(Kind::Confirmation, QStringLiteral("Tavo"),
                               QStringLiteral("Save the changes?"), Button::Yes | Button::No),
              Button::No);
    EXPECT_EQ(shownText, QStringLiteral("Save the changes?"));
    EXPECT_EQ(shownIcon, QMessageBox::Question);
}

// Escape gives Cancel when it is offered, otherwise No, and with only Ok it gives Ok.
TEST(QtPrompter, EscapeAnswersCancelThenNoThenTheDefault)
{
    const struct {
        Prompter::Buttons buttons;
        Button expected;
    } cases[] = {
        {Button::Yes | Button::No | Button::Cancel, Button::Cancel},
        {Button::Yes | Button::No, Button::No},
        {Button::Ok, Button::Ok},
    };
    QtPrompter prompter;
    for (const auto& c : cases) {
        whenShown<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
        EXPECT_EQ(prompter.message(Kind::Warning, QString(), QStringLiteral("?"), c.buttons),
                  c.expected);
    }
}

TEST(QtPrompter, InputBoxGivesTheTextOrNothing)
{
    QtPrompter prompter;
    whenShown<QInputDialog>([](QInputDialog* dialog) {
        // The input dialog's single QLineEdit is its text field; accepting returns what was set
        // there.
        QLineEdit* edit = dialog->findChild<QLineEdit*>();
        edit->setText(QStringLiteral("Anna"));
        dialog->accept();
    });
    EXPECT_EQ(prompter.input(QStringLiteral("Tavo"), QStringLiteral("Your name:"), {}, {}),
              QStringLiteral("Anna"));

    // Rejecting gives nullopt even with the default "XXX", so a cancel stays distinct from any
    // text.
    whenShown<QInputDialog>([](QInputDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(prompter.input(QStringLiteral("Tavo"), QStringLiteral("Your name:"),
                             QStringLiteral("XXX"), {}),
              std::nullopt);
}

TEST(QtPrompter, FileDialogPreselectsTheFilterRow)
{
    QtPrompter prompter;
    QString selectedFilter;
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        selectedFilter = dialog->selectedNameFilter();
        dialog->reject();
    });
    Prompter::FileDialog request;
    // The filter alternates names and patterns; rows count from 1, so row 3 is German, shown by Qt
    // as "German (*.tvd)".
    request.filter = QStringLiteral("All|*.tv?|English|*.tve|German|*.tvd");
    request.filterRow = 3;
    EXPECT_EQ(prompter.openFileName(request), QString());
    EXPECT_EQ(selectedFilter, QStringLiteral("German (*.tvd)"));
}

// A name typed without extension gets that of the filter row preselected.
TEST(QtPrompter, SaveDialogAddsTheExtensionOfTheChosenRow)
{
    QTemporaryDir folder;
    QtPrompter prompter;
    Prompter::FileDialog request;
    request.folder = folder.path();
    request.filter = QStringLiteral("All|*.tv?|English|*.tve|German|*.tvd");
    request.defaultExtension = QStringLiteral("tve");
    const struct {
        int preselected;
        const char* saved;
    } cases[] = {{3, "quiz.tvd"}, {2, "quiz.tve"}, {1, "quiz.tve"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        request.filterRow = c.preselected;
        whenShown<QFileDialog>([&](QFileDialog* dialog) {
            // If no field of that object name is found, the dialog is rejected so that
            // saveFileName returns instead of waiting forever.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name) {
                ADD_FAILURE() << "the save dialog has no name field";
                dialog->reject();
                return;
            }
            QTest::keyClicks(name, QStringLiteral("quiz"));
            QTest::keyClick(name, Qt::Key_Return);
        });
        EXPECT_EQ(prompter.saveFileName(request),
                  QDir(folder.path()).filePath(QLatin1String(c.saved)));
    }
}

TEST(FileFilter, NamesTheExtensionOfARowOfOneKind)
{
    EXPECT_EQ(FileFilter::extensionOf({QStringLiteral("German"), QStringLiteral("*.tvd")}),
              QStringLiteral("tvd"));
    // A wildcard in the extension, several patterns, "*.*" or "*" each give no single extension.
    for (const char* patterns : {"*.tv?", "*.rtf;*.txt", "*.*", "*"})
        EXPECT_EQ(FileFilter::extensionOf({QStringLiteral("Any"), QLatin1String(patterns)}),
                  QString())
            << patterns;
}

TEST(QtPrompter, SaveDialogAsksBeforeOverwritingUnlessTheCallerAsksItself)
{
    QtPrompter prompter;
    for (const bool confirm : {true, false}) {
        bool asksItself = !confirm;
        whenShown<QFileDialog>([&](QFileDialog* dialog) {
            // A set DontConfirmOverwrite option means the dialog does not ask, so confirmOverwrite
            // false must set it.
            asksItself = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            dialog->reject();
        });
        Prompter::FileDialog request;
        request.confirmOverwrite = confirm;
        EXPECT_EQ(prompter.saveFileName(request), QString());
        EXPECT_EQ(asksItself, confirm);
    }
}

TEST(FileFilter, ConvertsStoredRowsToQtFilters)
{
    // Patterns separated by ";" become space-separated inside parentheses, and join(rows(s)) gives
    // back the stored string.
    EXPECT_EQ(
        FileFilter::toQtNameFilters(QStringLiteral("Documents|*.rtf;*.txt|All|*.*")),
        (QStringList{QStringLiteral("Documents (*.rtf *.txt)"), QStringLiteral("All (*.*)")}));
    EXPECT_TRUE(FileFilter::rows(QString()).isEmpty());
    const QString stored = QStringLiteral("A|*.a|B|*.b");
    EXPECT_EQ(FileFilter::join(FileFilter::rows(stored)), stored);
}

TEST(ScriptedPrompter, AnswersFromTheScriptAndRecordsEveryPrompt)
{
    ScriptedPrompter prompter;
    // Answers are queued in order, and each prompt takes the next one of its kind.
    prompter.thenAnswer(Button::Yes)
        .thenInput(QStringLiteral("Anna"))
        .thenChooseFile(QStringLiteral("/tmp/a.tve"));

    prompter.showError(QStringLiteral("Tavo"), QStringLiteral("This is no valid questionnaire!"));
    EXPECT_TRUE(prompter.confirm(QStringLiteral("Tavo"), QStringLiteral("Delete it?")));
    EXPECT_EQ(prompter.input(QStringLiteral("Tavo"), QStringLiteral("Name"), {}, {}),
              QStringLiteral("Anna"));
    EXPECT_EQ(prompter.openFileName({}), QStringLiteral("/tmp/a.tve"));

    const QList<ScriptedPrompter::Prompt>& prompts = prompter.prompts();
    // Four calls give six prompts because showError and confirm each record a beep before their
    // message; messageTexts lists only the two message texts.
    ASSERT_EQ(prompts.size(), 6);
    EXPECT_EQ(prompts[0].type, Type::ErrorBeep);
    EXPECT_EQ(prompts[1].kind, Kind::Error);
    EXPECT_EQ(prompts[1].caption, QStringLiteral("Tavo"));
    EXPECT_EQ(prompts[2].type, Type::QuestionBeep);
    EXPECT_EQ(prompts[3].kind, Kind::Confirmation);
    EXPECT_EQ(prompts[4].type, Type::Input);
    EXPECT_EQ(prompts[5].type, Type::OpenFile);
    EXPECT_EQ(prompter.messageTexts(),
              (QStringList{QStringLiteral("This is no valid questionnaire!"),
                           QStringLiteral("Delete it?")}));
    EXPECT_TRUE(prompter.unscripted().isEmpty());
    EXPECT_EQ(prompter.unusedAnswers(), 0);
}

TEST(ScriptedPrompter, AnAnswerOfTheWrongKindIsNotTaken)
{
    ScriptedPrompter prompter;
    prompter.thenChooseFile(QStringLiteral("/tmp/a.tve"));
    // The queued file answer does not fit a message, so it stays unused and the message answers
    // Cancel rather than the given default Yes.
    EXPECT_EQ(prompter.message(Kind::Confirmation, {}, QStringLiteral("Save?"),
                               Button::Yes | Button::No | Button::Cancel, Button::Yes),
              Button::Cancel);
    EXPECT_EQ(prompter.unusedAnswers(), 1);
    EXPECT_EQ(prompter.unscripted(), QStringList{QStringLiteral("Save?")});
}

} // namespace
