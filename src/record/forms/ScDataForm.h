#pragma once

#include "record/TrainingRecord.h"

#include <QWidget>

#include <functional>
#include <optional>

class InterfaceLanguage;
class LearnerEntriesModel;
class LessonsModel;
class Prompter;
class QAbstractItemModel;
class QLabel;
class QMdiArea;
class QTableView;

// The exercise database window: the learner entries of the training record above, the lessons of
// the selected entry below, each with a navigator that moves through its rows and deletes one.
// Every such window holds its own access to the record, open while the window is; the grids read
// the record again whenever the window becomes the active one, so that what test windows and
// other copies of the program changed meanwhile shows.
class TScDataForm : public QWidget {
    Q_OBJECT

public:
    static constexpr int HelpContext = 9;

    // A new window in `area`, shown and active; destroyed when it is closed.
    static TScDataForm* open(QMdiArea& area, const QString& programDir, InterfaceLanguage& language,
                             Prompter& prompter);

    // Opens the record of the program folder and shows its first learner entry. A record that
    // cannot be used is reported once, and the window shows it empty.
    TScDataForm(const QString& programDir, InterfaceLanguage& language, Prompter& prompter,
                QWidget* parent = nullptr);
    ~TScDataForm() override;

    // Reads both grids again, keeping the learner entry and the lesson selected by their keys;
    // where one has gone, its neighbour is selected.
    void readAgain();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A row the user selected: its key, and where it was should the key have gone.
    struct Place {
        std::optional<int> key;
        int row = -1;
    };

    QTableView* makeGrid(const char* name, QAbstractItemModel* model, const QList<int>& widths);
    // Selects the learner entry in `row` (none for -1) and shows its lessons from the first.
    void selectLearnerRow(int row);
    // The lessons of the selected learner entry, with `lesson` selected.
    void showLessons(const Place& lesson);
    void sortLearners(int column);
    // Reads the learner entries through `readLearners` and selects again what was selected.
    void refill(const std::function<RecordStatus()>& readLearners);
    void deleteLearner();
    void deleteLesson();
    bool confirmDelete();
    // A failed open or deletion, in a box: `runningMessage` when a lesson is running.
    void reportFailure(const RecordStatus& status, const QString& runningMessage);
    // Shows, without a box, that rows could not be read: a grid that paints, or a window that
    // becomes active, cannot wait for the user to press OK.
    void showReadProblem();
    QString text(const char* key) const;
    QString describe(const RecordError& error) const;

    InterfaceLanguage& m_language;
    Prompter& m_prompter;
    TTrainingRecord m_record;
    LearnerEntriesModel* m_learners;
    LessonsModel* m_lessons;
    QTableView* m_learnerGrid = nullptr;
    QTableView* m_lessonGrid = nullptr;
    QLabel* m_problemLabel = nullptr;
    std::optional<RecordError> m_readFailure;
};
