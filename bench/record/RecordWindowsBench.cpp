// How long the results table and the exercise database window take over a school's record: from
// the command to the grid shown, and to the last rows after a jump to the end. The program is
// first brought to where it stands when a user gives the command (its main window shown); the
// results table is then opened 15 times, each time beside the bare ranking query of the same
// file, for medians and 99th percentiles.
//
//     record_windows_bench <program folder>
//
// A folder without a record is first filled as fill_record's bulk mode does: 100,000 learner
// entries over 20 questionnaire files, 10 finished lessons each (1,000,000 lessons, 50,000 of
// them for each file). Run it on a folder on the disk; the first run takes a few minutes to fill.

#include "BareSqlite.h"
#include "Offscreen.h"
#include "SchoolRecord.h"
#include "SideBySide.h"
#include "languages/InterfaceLanguage.h"
#include "platform/Prompter.h"
#include "platform/forms/PrinterChooser.h"
#include "record/TrainingRecord.h"
#include "record/forms/ScDataForm.h"
#include "record/forms/ScoreForm.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHeaderView>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

class SilentPrompter final : public Prompter {
public:
    QString openFileName(const FileDialog&) override { return {}; }
    QString saveFileName(const FileDialog&) override { return {}; }
    void errorBeep() override {}
    void questionBeep() override {}

protected:
    Button showMessage(Kind, const QString&, const QString& text, Buttons, Button) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return Button::Ok;
    }
    std::optional<QString> askInput(const QString&, const QString&, const QString&, Echo) override
    {
        return std::nullopt;
    }
};

// What the program has done before any of its windows opens: the main window is on the screen,
// so fonts and the style are loaded. Without it the first window measured would pay for them.
void warmUpAsTheProgramIs()
{
    QMainWindow main;
    main.setCentralWidget(new QMdiArea);
    main.menuBar()->addMenu(QStringLiteral("&File"));
    main.addToolBar(QStringLiteral("Tools"))->addAction(QStringLiteral("Start"));
    main.statusBar()->showMessage(QStringLiteral("Ready"));
    main.show();
    main.grab();
}

// Milliseconds that `step` takes, the painting it causes included.
template <typename Step> double timed(QWidget& window, Step step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    window.grab();
    return double(timer.nsecsElapsed()) / 1e6;
}

void report(const char* what, double milliseconds)
{
    std::printf("%-58s %8.1f ms\n", what, milliseconds);
}

void reportGoal(const SideBySide::Figures& figures, double goalMs)
{
    std::printf("%-44s goal: program median <= %.0f ms  %s\n", "", goalMs,
                figures.median <= goalMs ? "met" : "MISSED");
}

QString fileOfRun(int run)
{
    return QStringLiteral("File%1.tve").arg(run % 20);
}

} // namespace

int main(int argc, char* argv[])
{
    offscreenUnlessChosen();
    QApplication application(argc, argv);
    const QString programDir = schoolRecordFolder(application.arguments());
    if (programDir.isEmpty())
        return 2;

    SilentPrompter prompter;
    QtPrinterChooser printers;
    InterfaceLanguage language(programDir, prompter);
    language.ApplyEnglishTexts();
    warmUpAsTheProgramIs();
    SideBySide::printHeader();

    // Each run opens the window on another questionnaire file, as a new command does; the
    // baseline is the bare ranking query of the same file, rows read as text.
    BareSqlite bare(programDir + QStringLiteral("Score/"));
    sqlite3_stmt* ranking = bare.prepare("SELECT N.Name, D.Score, D.Zeit, D.Datum "
                                         "FROM Namen N INNER JOIN Dat D ON (N.NameNr = D.NameNr) "
                                         "WHERE (N.Datei = ?) AND (D.Score > 0) "
                                         "ORDER BY D.Score DESC, D.Zeit ASC, D.DatNr ASC");
    int programRun = 0;
    int baselineRun = 0;
    int shownRows = 0;
    const SideBySide::Figures shown = SideBySide::compare(
        "results table: command to grid shown / query", 15,
        [&] {
            QElapsedTimer timer;
            timer.start();
            TScoreForm results(programDir, language, prompter, printers);
            results.setQuestionnaireFile(fileOfRun(programRun++));
            results.show();
            results.grab();
            shownRows =
                results.findChild<QTableView*>(QStringLiteral("DBGrid1"))->model()->rowCount();
            results.accept();
        },
        [&] {
            const QByteArray datei = fileOfRun(baselineRun++).toUtf8();
            std::vector<std::pair<std::string, std::string>> rows;
            sqlite3_bind_text(ranking, 1, datei.constData(), int(datei.size()), SQLITE_STATIC);
            while (sqlite3_step(ranking) == SQLITE_ROW)
                rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(ranking, 0)),
                                  reinterpret_cast<const char*>(sqlite3_column_text(ranking, 3)));
            sqlite3_reset(ranking);
        },
        0);
    sqlite3_finalize(ranking);
    reportGoal(shown, 100);
    std::printf("%-44s %d rows in the last grid\n", "", shownRows);

    TScoreForm results(programDir, language, prompter, printers);
    results.setQuestionnaireFile(QStringLiteral("File7.tve"));
    results.show();
    auto* grid = results.findChild<QTableView*>(QStringLiteral("DBGrid1"));
    report("results table: jump to the last rank", timed(results, [&] { grid->scrollToBottom(); }));
    auto* box = results.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    report("results table: another questionnaire chosen in the box", timed(results, [&] {
               box->setCurrentIndex(box->findText(QStringLiteral("File8.tve")));
           }));
    results.accept();

    std::unique_ptr<TScDataForm> data;
    report("exercise database window: command to grids shown (100,000)", timed(results, [&] {
               data = std::make_unique<TScDataForm>(programDir, language, prompter);
               data->resize(639, 447);
               data->show();
               data->grab();
           }));
    auto* learners = data->findChild<QTableView*>(QStringLiteral("LearnerGrid"));
    report("exercise database window: jump to the last entry",
           timed(*data, [&] { learners->selectRow(learners->model()->rowCount() - 1); }));
    report("exercise database window: sorted by name",
           timed(*data, [&] { learners->horizontalHeader()->sectionClicked(0); }));
    report("exercise database window: read again on activation",
           timed(*data, [&] { data->readAgain(); }));
    return 0;
}
