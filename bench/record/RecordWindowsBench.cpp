// How long the results table and the exercise database window take over a school's record: from
// the command to the grid shown, and to the last rows after a jump to the end.
//
//     record_windows_bench <program folder>
//
// A folder without a record is first filled as fill_record's bulk mode does: 100,000 learner
// entries over 20 questionnaire files, 10 finished lessons each (1,000,000 lessons, 50,000 of
// them for each file). Run it on a folder on the disk; the first run takes a few minutes to fill.

#include "Offscreen.h"
#include "SchoolRecord.h"
#include "languages/InterfaceLanguage.h"
#include "platform/Prompter.h"
#include "platform/forms/PrinterChooser.h"
#include "record/TrainingRecord.h"
#include "record/forms/ScDataForm.h"
#include "record/forms/ScoreForm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHeaderView>
#include <QTableView>

#include <cstdio>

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

    TScoreForm results(programDir, language, prompter, printers);
    results.setQuestionnaireFile(QStringLiteral("File7.tve"));
    auto* ranking = results.findChild<QTableView*>(QStringLiteral("DBGrid1"));
    report("results table: command to grid shown (50,000 ranks)",
           timed(results, [&] { results.show(); }));
    std::printf("%60s goal <= 100 ms\n", "");
    std::printf("%60s %d rows\n", "", ranking->model()->rowCount());
    report("results table: jump to the last rank",
           timed(results, [&] { ranking->scrollToBottom(); }));
    report("results table: another questionnaire chosen",
           timed(results, [&] { results.setQuestionnaireFile(QStringLiteral("File8.tve")); }));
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
