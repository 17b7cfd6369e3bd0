/*
 * Tests for TScoreForm, the window that ranks the learners of one questionnaire file from the
 * training record in a results grid. Each test builds a form over the fixture's program folder,
 * sets the file, and shows it. It then drives the combo box, buttons, activation or printing, and
 * reads the outcome back through child widgets found by object name and through the grid's model.
 * Messages and file dialogs go through a ScriptedPrompter, and printing goes through a
 * ScriptedPrinterChooser. This lets each test script the user's answers and count what the window
 * reports.
 */
#include "record/forms/ScoreForm.h"

#include "Fixtures.h"
#include "RecordFixture.h"
#include "ScriptedPrinterChooser.h"
#include "ScriptedPrompter.h"
#include "languages/InterfaceLanguage.h"
#include "record/RankingExport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Gives an empty array when the file cannot be opened, so a missing file compares equal to an
// empty expected result.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ScoreFormTest : public RecordFixture {
protected:
    // The base fixture is set up before the texts are applied. Every expected caption, header and
    // message below is in English unless a test switches to German.
    void SetUp() override
    {
        RecordFixture::SetUp();
        language.ApplyEnglishTexts();
    }

    // The form keeps the fixture's language, prompter and printers, so scripting or resetting
    // those members later in a test also affects this form.
    std::unique_ptr<TScoreForm> makeForm()
    {
        return std::make_unique<TScoreForm>(programDir(), language, prompter, printers);
    }

    // Shows the window as its callers do, and lets the messages it posts appear.
    static void show(TScoreForm& form)
    {
        form.show();
        QCoreApplication::processEvents();
    }

    // findChild returns null when no child has that name, so a renamed widget shows up as a crash
    // in these helpers rather than a failed check.
    static QTableView* grid(TScoreForm& form)
    {
        return form.findChild<QTableView*>(QStringLiteral("DBGrid1"));
    }
    static QComboBox* box(TScoreForm& form)
    {
        return form.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    }
    // Column 1 is the Name column, as the header titles checked in
    // TheWindowSpeaksTheInterfaceLanguage show.
    static QStringList names(TScoreForm& form)
    {
        QStringList shown;
        const QAbstractItemModel* model = grid(form)->model();
        for (int row = 0; row < model->rowCount(); ++row)
            shown << model->index(row, 1).data().toString();
        return shown;
    }
    static QStringList boxItems(TScoreForm& form)
    {
        QStringList items;
        for (int i = 0; i < box(form)->count(); ++i)
            items << box(form)->itemText(i);
        return items;
    }

    // Gives the rankings a known order. On Quiz.tve, Best (95%) leads, and Fast beats Slow at
    // equal 90% by taking 80 seconds against 100. Zero, at 0%, does not appear in the ranking. Ann
    // is the only row on Algebra.tve, and New has a file but no scored lesson.
    void fillRecord()
    {
        scoredLesson(QStringLiteral("Slow"), QStringLiteral("Quiz.tve"), 90, 100);
        scoredLesson(QStringLiteral("Fast"), QStringLiteral("Quiz.tve"), 90, 80);
        scoredLesson(QStringLiteral("Best"), QStringLiteral("Quiz.tve"), 95, 125);
        scoredLesson(QStringLiteral("Zero"), QStringLiteral("Quiz.tve"), 0, 10);
        scoredLesson(QStringLiteral("Ann"), QStringLiteral("Algebra.tve"), 50, 10);
        learner(QStringLiteral("New"), QStringLiteral("Biology.tve"));
    }

    // Declared before language, which is built with a reference to it, so the prompter is
    // constructed first.
    ScriptedPrompter prompter;
    ScriptedPrinterChooser printers;
    InterfaceLanguage language{QString(), prompter};
};

TEST_F(ScoreFormTest, ShowingRanksTheBoxFileAndOffersEveryFileOfTheRecord)
{
    fillRecord();
    const auto form = makeForm();
    form->setQuestionnaireFile(QStringLiteral("Quiz.tve"));
    show(*form);
    // Percent descending, then time ascending, so Fast (90%, 80 s) comes before Slow (90%, 100 s),
    // and Zero is absent.
    EXPECT_EQ(names(*form), (QStringList{QStringLiteral("Best"), QStringLiteral("Fast"),
                                         QStringLiteral("Slow")}));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Results table: Quiz.tve - Tavo"));
    // Every file of the record is listed in sorted order, including Biology.tve, which has no
    // scored lesson.
    EXPECT_EQ(boxItems(*form),
              (QStringList{QStringLiteral("Algebra.tve"), QStringLiteral("Biology.tve"),
                           QStringLiteral("Quiz.tve")}));
    EXPECT_EQ(form->questionnaireFile(), QStringLiteral("Quiz.tve"));

    // Typed text is ranked once it is chosen by Return: only a complete name has results.
    QLineEdit* typing = box(*form)->lineEdit();
    typing->selectAll();
    QTest::keyClicks(typing, QStringLiteral("Xyz.tv"));
    QTest::keyClick(typing, Qt::Key_Return);
    EXPECT_TRUE(names(*form).isEmpty());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Results table: Xyz.tv - Tavo"));
    // Index 0 is Algebra.tve in the sorted list, so the grid switches to Ann without Return.
    box(*form)->setCurrentIndex(0);
    EXPECT_EQ(names(*form), QStringList{QStringLiteral("Ann")});
    // An empty box empties the grid and leaves the caption.
    typing->selectAll();
    QTest::keyClick(typing, Qt::Key_Delete);
    QTest::keyClick(typing, Qt::Key_Return);
    EXPECT_TRUE(names(*form).isEmpty());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Results table: Algebra.tve - Tavo"));

    // Closed by OK; the text stays for the next showing, which reads the record anew.
    box(*form)->setEditText(QStringLiteral("Quiz.tve"));
    form->findChild<QPushButton*>(QStringLiteral("OK"))->click();
    EXPECT_FALSE(form->isVisible());
    // Hiding clears the model, so the later show must query the record again to find Late.
    EXPECT_EQ(grid(*form)->model()->rowCount(), 0);
    scoredLesson(QStringLiteral("Late"), QStringLiteral("Quiz.tve"), 99, 500);
    show(*form);
    EXPECT_EQ(names(*form).value(0), QStringLiteral("Late"));
    // None of the steps above may raise a message or dialog.
    EXPECT_TRUE(prompter.prompts().isEmpty());
}

TEST_F(ScoreFormTest, TheBoxCompletesInAnyCaseAndRanksOnceTheChoiceIsMade)
{
    fillRecord();
    const auto form = makeForm();
    form->setQuestionnaireFile(QStringLiteral("Algebra.tve"));
    show(*form);
    ASSERT_EQ(names(*form), QStringList{QStringLiteral("Ann")});
    // The keys go where a user's keys go: to the widget that has the focus once the box is
    // clicked (the box itself, which hands them on to its line).
    QApplication::setActiveWindow(form.get());
    // Clicking the line is what gives the box the focus. Keys sent to focusWidget reach it the
    // same way a user's keys would.
    QTest::mouseClick(box(*form)->lineEdit(), Qt::LeftButton);
    QWidget* typing = QApplication::focusWidget();
    ASSERT_NE(typing, nullptr);
    QTest::keyClick(typing, Qt::Key_A, Qt::ControlModifier);
    // Lower-case "qu" must complete to Quiz.tve, yet the ranking stays on Algebra.tve until
    // Return.
    QTest::keyClicks(typing, QStringLiteral("qu"));
    // Nothing is ranked while the user types.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Results table: Algebra.tve - Tavo"));
    EXPECT_EQ(names(*form), QStringList{QStringLiteral("Ann")});
    QTest::keyClick(typing, Qt::Key_Return);
    EXPECT_EQ(form->questionnaireFile(), QStringLiteral("Quiz.tve"));
    EXPECT_EQ(names(*form), (QStringList{QStringLiteral("Best"), QStringLiteral("Fast"),
                                         QStringLiteral("Slow")}));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Results table: Quiz.tve - Tavo"));
    EXPECT_TRUE(form->isVisible()) << "Return chose the file and left the window open";

    // A name typed whole, in another case, is chosen by Return as well.
    QTest::keyClick(typing, Qt::Key_A, Qt::ControlModifier);
    // The whole name in lower case resolves to the listed spelling Algebra.tve, which
    // questionnaireFile then reports.
    QTest::keyClicks(typing, QStringLiteral("algebra.tve"));
    QTest::keyClick(typing, Qt::Key_Return);
    EXPECT_EQ(form->questionnaireFile(), QStringLiteral("Algebra.tve"));
    EXPECT_EQ(names(*form), QStringList{QStringLiteral("Ann")});
    EXPECT_TRUE(form->isVisible()) << "Return chose the file and left the window open";
}

TEST_F(ScoreFormTest, BecomingActiveShowsWhatOtherWindowsWroteMeanwhile)
{
    fillRecord();
    const auto form = makeForm();
    form->setQuestionnaireFile(QStringLiteral("Quiz.tve"));
    show(*form);
    ASSERT_EQ(names(*form).size(), 3);
    // Written after the window read the record. The checks that follow show the grid keeps its old
    // rows until the window is activated again.
    scoredLesson(QStringLiteral("Late"), QStringLiteral("Quiz.tve"), 99, 500);
    scoredLesson(QStringLiteral("Newcomer"), QStringLiteral("Zoology.tve"), 50, 10);
    EXPECT_EQ(names(*form).size(), 3);

    // A second window must take the activation first; otherwise reactivating the form would not be
    // a change of active window.
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(names(*form).value(0), QStringLiteral("Late"));
    // Activation rereads the file list as well, yet keeps the chosen file.
    EXPECT_TRUE(boxItems(*form).contains(QStringLiteral("Zoology.tve")));
    EXPECT_EQ(form->questionnaireFile(), QStringLiteral("Quiz.tve"));
}

TEST_F(ScoreFormTest, LookingAtAFolderWithoutARecordChangesNothing)
{
    // The record is closed before its folder is deleted.
    record->CloseTrainingRecord();
    ASSERT_TRUE(QDir(programDir() + QStringLiteral("Score")).removeRecursively());
    const auto form = makeForm();
    form->setQuestionnaireFile(QStringLiteral("Quiz.tve"));
    show(*form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(names(*form).isEmpty());
    EXPECT_EQ(box(*form)->count(), 0);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Results table: Quiz.tve - Tavo"));
    EXPECT_TRUE(prompter.prompts().isEmpty()) << "no record yet is no fault";
    // Showing the window must not create the Score folder as a side effect.
    EXPECT_FALSE(QFileInfo::exists(programDir() + QStringLiteral("Score")));
}

TEST_F(ScoreFormTest, ADamagedRecordIsReportedOnceInTheInterfaceLanguageAndShowsAnEmptyGrid)
{
    fillRecord();
    record->CloseTrainingRecord();
    // Any bytes that are not a database will do. The last check proves the window never rewrites
    // them.
    const QByteArray notes = "These are my notes, not a training record.\r\n";
    const QString datFile = scoreFile(QStringLiteral("Dat.DB"));
    QFile::remove(datFile);
    Fixtures::writeFile(datFile, notes);
    const QString path = QFileInfo(datFile).absoluteFilePath();
    struct Case {
        bool german;
        QString message;
    };
    const Case cases[] = {
        {false, QStringLiteral("The training record in the folder Score cannot be used:\r\n") +
                    path + QStringLiteral(" is not a database.")},
        {true, QStringLiteral("Die Übungsdaten im Ordner Score können nicht verwendet "
                              "werden:\r\n") +
                   path + QStringLiteral(" ist keine Datenbank.")},
    };
    // The English case runs first. The German texts applied in the second case are not undone
    // afterwards.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.german);
        if (c.german)
            language.ApplyGermanTexts();
        // Only messages added by this showing are compared, so each form must report the damage
        // exactly once.
        const qsizetype shownBefore = prompter.messageTexts().size();
        const auto form = makeForm();
        form->setQuestionnaireFile(QStringLiteral("Quiz.tve"));
        show(*form);
        EXPECT_TRUE(names(*form).isEmpty());
        // Once the box is gone, the window still says why in the place of the grid.
        const auto* problem = form->findChild<QLabel*>(QStringLiteral("ProblemLabel"));
        ASSERT_NE(problem, nullptr);
        EXPECT_TRUE(problem->isVisible());
        EXPECT_FALSE(grid(*form)->isVisible());
        EXPECT_EQ(problem->text(), c.message);
        // The message box and the label carry the same text.
        EXPECT_EQ(prompter.messageTexts().mid(shownBefore), QStringList{c.message});
        EXPECT_EQ(bytesOf(datFile), notes);
    }
}

TEST_F(ScoreFormTest, ExportWritesTheRankingToTheChosenFileAndReportsFailures)
{
    fillRecord();
    const QString target = programDir() + QStringLiteral("ranking.txt");
    struct Case {
        const char* what;
        QString box;
        // An empty chosen path makes the scripted save dialog cancel.
        QString chosen; // empty: the dialog is cancelled
        QByteArray expected;
        bool fails = false;
    };
    const QByteArray header = "Rank,Name,% correct,Min,Sec,Date\r\n";
    // The date as the grid shows it, quoted for its comma.
    const QByteArray quizDate = "\"Sat, 12. Dec. 2026  14:03\"\r\n";
    // Minutes and seconds come from the lesson's seconds: Best's 125 gives 2 and 5, Fast's 80
    // gives 1 and 20, and Slow's 100 gives 1 and 40.
    const Case cases[] = {
        {"the ranking", QStringLiteral("Quiz.tve"), target,
         header + "1,Best,95,2,5," + quizDate + "2,Fast,90,1,20," + quizDate + "3,Slow,90,1,40," +
             quizDate},
        {"no scored lesson: the header alone", QStringLiteral("Biology.tve"), target, header},
        {"an empty box: no ranking, an empty file", QString(), target, QByteArray()},
        {"cancelled", QStringLiteral("Quiz.tve"), QString(), "old contents"},
        {"a folder that is not there", QStringLiteral("Quiz.tve"),
         programDir() + QStringLiteral("missing/ranking.txt"), "old contents", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the same old contents. Cancelled and failing cases must leave
        // these bytes untouched.
        Fixtures::writeFile(target, "old contents");
        // A prompter per case keeps prompts and messages from earlier cases out of the counts.
        ScriptedPrompter casePrompter;
        casePrompter.thenChooseFile(c.chosen);
        TScoreForm form(programDir(), language, casePrompter, printers);
        form.setQuestionnaireFile(c.box);
        show(form);
        form.ExportButtonClick();
        // The save dialog is expected in every case, even with an empty box.
        ASSERT_FALSE(casePrompter.prompts().isEmpty());
        const ScriptedPrompter::Prompt& dialog = casePrompter.prompts().first();
        EXPECT_EQ(dialog.type, ScriptedPrompter::Type::SaveFile);
        // The proposed name is derived from the box text, so it also covers the empty box.
        EXPECT_EQ(dialog.fileDialog.fileName, RankingExport::ProposedFileName(c.box));
        EXPECT_EQ(dialog.fileDialog.filter,
                  QStringLiteral("Text Files (*.TXT)|*.txt|All Files|*.*"));
        EXPECT_EQ(dialog.fileDialog.defaultExtension, QStringLiteral("txt"));
        EXPECT_EQ(bytesOf(target), c.expected);
        EXPECT_EQ(casePrompter.messageTexts().size(), c.fails ? 1 : 0);
        if (c.fails) {
            EXPECT_TRUE(casePrompter.messageTexts().first().startsWith(
                QStringLiteral("The results table could not be saved")));
        }
    }
}

TEST_F(ScoreFormTest, AnExportWhoseRowsCannotBeReadWritesNothingAndSaysWhy)
{
    // More rows than the grid reads for what it shows, so that the export must read the rest.
    for (int i = 0; i < 150; ++i)
        scoredLesson(QStringLiteral("L%1").arg(i), QStringLiteral("Quiz.tve"), 1 + i % 100, i);
    const QString target = programDir() + QStringLiteral("ranking.txt");
    Fixtures::writeFile(target, "old contents");
    prompter.thenChooseFile(target);
    const auto form = makeForm();
    form->setQuestionnaireFile(QStringLiteral("Quiz.tve"));
    show(*form);
    ASSERT_EQ(grid(*form)->model()->rowCount(), 150);

    // The lessons' file is damaged while the window shows the ranking.
    record->CloseTrainingRecord();
    Fixtures::writeFile(scoreFile(QStringLiteral("Dat.DB")), "These are my notes.\r\n");
    QTest::mouseClick(form->findChild<QToolButton*>(QStringLiteral("ExportButton")),
                      Qt::LeftButton);

    EXPECT_EQ(bytesOf(target), "old contents");
    // QDir::Files leaves out the Score folder, so any temporary or second file left by the export
    // would show up in this list.
    const QStringList saved = QDir(programDir()).entryList(QDir::Files);
    EXPECT_EQ(saved, QStringList{QStringLiteral("ranking.txt")}) << "no half-written file";
    ASSERT_EQ(prompter.messageTexts().size(), 1);
    EXPECT_TRUE(prompter.messageTexts().first().startsWith(QStringLiteral(
        "The results table was not saved: the training record could not be read.\r\n")))
        << prompter.messageTexts().first().toStdString();
}

TEST_F(ScoreFormTest, EveryColumnFitsTheWidestTextItCanShow)
{
    // One transaction around the ten thousand lessons keeps the set-up to a single write.
    record->runInTransaction([&]() -> RecordStatus {
        const int NameNr = learner(QStringLiteral("Anna"), QStringLiteral("Quiz.tve"));
        for (int i = 0; i < 10'000; ++i) {
            const int DatNr = *record->StartLesson(NameNr);
            // Every lesson has the same progress, so all rows tie on score and time. The ranks run
            // up to 10'000, the widest text the Rank column must fit.
            record->SaveLessonProgress(DatNr, {100, 50, 30});
            record->FinishLesson(DatNr, true);
        }
        return {};
    });
    const auto form = makeForm();
    form->setQuestionnaireFile(QStringLiteral("Quiz.tve"));
    show(*form);
    QTableView* view = grid(*form);
    ASSERT_EQ(view->model()->rowCount(), 10'000);
    // Scrolling to the last rows makes the view lay them out, so the widths are checked against
    // rows actually shown.
    view->scrollToBottom();
    QCoreApplication::processEvents();

    const QAbstractItemModel* model = view->model();
    const int last = model->rowCount() - 1;
    for (const int column : {int(RankingModel::RangColumn), int(RankingModel::ScoreColumn),
                             int(RankingModel::DatumColumn)}) {
        SCOPED_TRACE(column);
        const QModelIndex cell = model->index(last, column);
        const QVariant font = cell.data(Qt::FontRole);
        // A cell without its own font is drawn in the view's font.
        const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : view->font());
        // The text and a few pixels of margin, or the grid cuts it to "10...".
        EXPECT_GE(view->columnWidth(column), metrics.horizontalAdvance(cell.data().toString()) + 4)
            << cell.data().toString().toStdString() << " is cut";
    }
    // Confirms that the last row really holds the largest rank measured above.
    EXPECT_EQ(model->index(last, RankingModel::RangColumn).data().toInt(), 10'000);
}

TEST_F(ScoreFormTest, PrintingShowsTheFileNameInPlaceOfTheToolsAndRestoresTheWindow)
{
    fillRecord();
    const auto form = makeForm();
    form->setQuestionnaireFile(QStringLiteral("Quiz.tve"));
    show(*form);
    auto* toolBar = form->findChild<QToolBar*>(QStringLiteral("ToolBar1"));
    auto* ok = form->findChild<QPushButton*>(QStringLiteral("OK"));
    auto* label = form->findChild<QLabel*>(QStringLiteral("Label1"));
    // The size and grid place before printing are what each case must find restored.
    const QSize size = form->size();
    const QRect gridPlace = grid(*form)->geometry();

    struct Case {
        const char* what;
        QString pdf; // empty: the print dialog is cancelled
        bool printed;
    };
    const QString pdf = programDir() + QStringLiteral("ranking.pdf");
    const Case cases[] = {
        {"cancelled", QString(), false},
        {"printed to a PDF file", pdf, true},
        {"a file that cannot be written", programDir() + QStringLiteral("missing/r.pdf"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(pdf);
        // The form holds a reference to this member, so assigning a fresh prompter clears the
        // messages per case without the form losing it.
        prompter = ScriptedPrompter();
        // An empty path makes the scripted print dialog cancel.
        printers.pdfPath = c.pdf;
        form->PrintButtonClick();
        EXPECT_EQ(QFile::exists(pdf), c.printed);
        if (c.printed) {
            EXPECT_TRUE(bytesOf(pdf).startsWith("%PDF"));
        }
        // A failure is a path that was given yet produced no file. Only then is exactly one
        // message expected; a cancel is silent.
        const bool failed = !c.pdf.isEmpty() && !c.printed;
        EXPECT_EQ(prompter.messageTexts().size(), failed ? 1 : 0);
        // After each case, the tools, OK and an empty label must be back, whatever the outcome of
        // printing.
        EXPECT_TRUE(toolBar->isVisible());
        EXPECT_TRUE(ok->isVisible());
        EXPECT_TRUE(label->text().isEmpty());
        EXPECT_EQ(form->size(), size);
        EXPECT_EQ(grid(*form)->geometry(), gridPlace);
    }
}

TEST_F(ScoreFormTest, TheWindowSpeaksTheInterfaceLanguage)
{
    fillRecord();
    const auto form = makeForm();
    form->setQuestionnaireFile(QStringLiteral("Quiz.tve"));
    show(*form);
    // The same model is read after the language switch, so headers and dates must change in place
    // without a new form.
    const QAbstractItemModel* model = grid(*form)->model();
    const auto titles = [&] {
        QStringList shown;
        for (int column = 0; column < model->columnCount(); ++column)
            shown << model->headerData(column, Qt::Horizontal).toString();
        return shown;
    };
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("Rank"), QStringLiteral("Name"),
                                     QStringLiteral("% correct"), QStringLiteral("Min"),
                                     QStringLiteral("Sec"), QStringLiteral("Date")}));
    // Column 5 is the Date column, and its text follows the language too: "Sat, 12. Dec." becomes
    // "Sa, 12. Dez.".
    EXPECT_TRUE(model->index(0, 5).data().toString().startsWith(QStringLiteral("Sat, 12. Dec.")));
    EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("PrintButton"))->toolTip(),
              QStringLiteral("Print results table"));

    language.ApplyGermanTexts();
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("Rang"), QStringLiteral("Name"),
                                     QStringLiteral("% richtig"), QStringLiteral("Min"),
                                     QStringLiteral("Sec"), QStringLiteral("Datum")}));
    EXPECT_TRUE(model->index(0, 5).data().toString().startsWith(QStringLiteral("Sa, 12. Dez.")));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Rangliste: Quiz.tve - Tavo"));
    EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("OK"))->toolTip(),
              QStringLiteral("Schliessen"));
}

TEST_F(ScoreFormTest, ResizingKeepsTheControlsBelowTheGridAtTheBottom)
{
    const auto form = makeForm();
    show(*form);
    // Each size is checked independently, including shrinking below the first one.
    for (const QSize size : {QSize(700, 440), QSize(900, 700), QSize(500, 300)}) {
        form->resize(size);
        const int h = form->height();
        // The grid sits below a 29-pixel band and leaves 102 pixels below it. At 700×440 that
        // gives a grid of 700×338, with Label1 at y 360 and OK at y 392.
        EXPECT_EQ(grid(*form)->geometry(), QRect(0, 29, form->width(), h - 102));
        auto* ok = form->findChild<QPushButton*>(QStringLiteral("OK"));
        EXPECT_EQ(ok->y(), h - 48);
        // OK stays horizontally centred; integer division drops a leftover odd pixel.
        EXPECT_EQ(ok->x(), (form->width() - ok->width()) / 2);
        EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("Label1"))->y(), h - 80);
    }
}

} // namespace
