/*
 * Builds the exercise database window and keeps its two grids in step with the training record it
 * opens in its constructor and closes on close. The learner grid drives the lesson grid: each
 * change of current learner row reloads the lessons through showLessons. readAgain and
 * sortLearners go through refill, which remembers the learner and lesson keys and rows, reloads
 * the entries and selects again through rowFor. Read failures gather in m_readFailure or in the
 * models and show in a red label, while open and deletion failures go to a Prompter box. The
 * Delete key and the navigators' delete buttons both lead to deleteLearner or deleteLesson.
 */
#include "record/forms/ScDataForm.h"

#include "languages/InterfaceLanguage.h"
#include "languages/forms/WindowTexts.h"
#include "platform/Prompter.h"
#include "platform/forms/ContextHelp.h"
#include "platform/forms/WaitCursor.h"
#include "record/LearnerEntriesModel.h"
#include "record/LessonsModel.h"
#include "record/RecordDeletion.h"
#include "record/RecordProblems.h"
#include "record/forms/CentredCheckDelegate.h"
#include "record/forms/GridColumns.h"
#include "record/forms/RecordNavigator.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QSize InitialSize(639, 447);
constexpr int GroupHeight = 39;
constexpr int NavigatorWidth = 220;
constexpr int NavigatorHeight = 25;
constexpr int SeparatorHeight = 5;
constexpr int LessonGridHeight = 171;

QFont boldFont(QFont font)
{
    font.setBold(true);
    return font;
}

// The row to select for a place: the key's row while the key is there, else the nearest row to
// where it was; -1 in an empty grid.
int rowFor(std::optional<int> key, int formerRow, const std::function<int(int)>& rowOf, int rows)
{
    if (rows == 0)
        return -1;
    if (key && rowOf(*key) >= 0)
        return rowOf(*key);
    return std::clamp(formerRow, 0, rows - 1);
}

} // namespace

TScDataForm* TScDataForm::open(QMdiArea& area, const QString& programDir,
                               InterfaceLanguage& language, Prompter& prompter)
{
    auto* form = new TScDataForm(programDir, language, prompter);
    QMdiSubWindow* frame = area.addSubWindow(form);
    // The frame deletes itself on close, and with it the form inside.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->resize(InitialSize);
    frame->show();
    // Connected once shown: the window has just read the record when it first becomes active.
    connect(&area, &QMdiArea::subWindowActivated, form, [form, frame](QMdiSubWindow* active) {
        // Only this window's own frame counts; each return to it from another window reads the
        // record again.
        if (active == frame)
            form->readAgain();
    });
    return form;
}

TScDataForm::TScDataForm(const QString& programDir, InterfaceLanguage& language, Prompter& prompter,
                         QWidget* parent)
    : QWidget(parent)
    , m_language(language)
    , m_prompter(prompter)
    , m_learners(new LearnerEntriesModel(this))
    , m_lessons(new LessonsModel(this))
{
    setObjectName(QStringLiteral("ScDataForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty(ContextHelp::PropertyName, HelpContext);

    // The widths given are the least ones; widenToFit only ever makes a column wider.
    m_learnerGrid = makeGrid("LearnerGrid", m_learners, {250, 200, 65});
    // A click on a learner column title reloads the entries in the order orderOf gives for that
    // column; lesson titles do not react.
    connect(m_learnerGrid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TScDataForm::sortLearners);
    m_lessonGrid = makeGrid("LessonGrid", m_lessons, {65, 140, 62, 62, 100, 103, 52});
    m_lessonGrid->setFixedHeight(LessonGridHeight);
    m_lessonGrid->horizontalHeader()->setSectionsClickable(false);
    // The Fertig column's yes-or-no check boxes are drawn centred.
    m_lessonGrid->setItemDelegateForColumn(LessonsModel::FertigColumn,
                                           new CentredCheckDelegate(m_lessonGrid));

    m_problemLabel = new QLabel(this);
    m_problemLabel->setObjectName(QStringLiteral("ProblemLabel"));
    QPalette warning = m_problemLabel->palette();
    warning.setColor(QPalette::WindowText, Qt::red);
    m_problemLabel->setPalette(warning);

    // Each group is a raised bar of fixed height: bold title, navigator, then a stretching widget
    // that fills the rest, the problem label for learners and an empty widget for lessons. The
    // navigator's delete request calls the same member as the Delete key.
    const auto group = [this](const char* labelName, QTableView* grid, int number,
                              void (TScDataForm::*onDelete)(), QWidget* beside) {
        auto* frame = new QFrame(this);
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        frame->setFixedHeight(GroupHeight);
        auto* label = new QLabel(frame);
        label->setObjectName(QLatin1String(labelName));
        label->setFont(boldFont(label->font()));
        auto* navigator = new RecordNavigator(grid, number, frame);
        navigator->setFixedSize(NavigatorWidth, NavigatorHeight);
        connect(navigator, &RecordNavigator::deleteRequested, this, onDelete);
        auto* row = new QHBoxLayout(frame);
        row->setContentsMargins(8, 0, 8, 0);
        row->setSpacing(16);
        row->addWidget(label);
        row->addWidget(navigator);
        row->addWidget(beside ? beside : new QWidget(frame), 1);
        return frame;
    };
    auto* separator = new QFrame(this);
    separator->setFixedHeight(SeparatorHeight);
    separator->setAutoFillBackground(true);
    separator->setBackgroundRole(QPalette::Dark);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(
        group("LearnerLabel", m_learnerGrid, 1, &TScDataForm::deleteLearner, m_problemLabel));
    // Only the learner grid takes spare height; the lesson grid keeps its fixed height.
    layout->addWidget(m_learnerGrid, 1);
    layout->addWidget(separator);
    layout->addWidget(group("LessonLabel", m_lessonGrid, 2, &TScDataForm::deleteLesson, nullptr));
    layout->addWidget(m_lessonGrid);
    setTabOrder(m_learnerGrid, m_lessonGrid);

    connect(m_learnerGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { showLessons({}); });
    WindowTexts::attach(this, QStringLiteral("TScDataForm"), language);
    // After the texts: the columns are widened to titles of the new language.
    const auto applyLanguage = [this] {
        m_learners->setLocale(m_language.locale());
        m_lessons->setLocale(m_language.locale());
        GridColumns::widenToFit(m_learnerGrid, false);
        GridColumns::widenToFit(m_lessonGrid, true);
        showReadProblem();
    };
    // Applied once now and again on every change of language.
    applyLanguage();
    connect(&language, &InterfaceLanguage::changed, this, applyLanguage);

    RecordStatus opened;
    {
        // The wait cursor spans the open and the first read of the entries and ends before any
        // message box; a failed open skips the read.
        const WaitCursor wait;
        opened = m_record.OpenTrainingRecord(programDir);
        if (opened.ok())
            opened = m_learners->load(m_record, LearnerOrder::NameNr);
    }
    if (opened.ok())
        selectLearnerRow(0);
    else // once the window is on the screen, so that the box stands in front of it
        QTimer::singleShot(0, this, [this, opened] { reportFailure(opened, {}); });
}

TScDataForm::~TScDataForm() = default;

QTableView* TScDataForm::makeGrid(const char* name, QAbstractItemModel* model,
                                  const QList<int>& widths)
{
    auto* grid = new QTableView(this);
    grid->setObjectName(QLatin1String(name));
    grid->setModel(model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the grid for the other one; the arrow keys move within it.
    grid->setTabKeyNavigation(false);
    QHeaderView* rows = grid->verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed row height from the grid's font plus 6 pixels; widestInView estimates visible rows
    // with this height too.
    rows->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    QHeaderView* titles = grid->horizontalHeader();
    titles->setFont(boldFont(titles->font()));
    titles->setHighlightSections(false);
    titles->setSectionResizeMode(QHeaderView::Interactive);
    for (int column = 0; column < widths.size(); ++column)
        grid->setColumnWidth(column, widths[column]);
    // On the grid for Delete presses, and on its viewport, which receives the paint events, for
    // read problems.
    grid->installEventFilter(this);
    grid->viewport()->installEventFilter(this);
    return grid;
}

void TScDataForm::selectLearnerRow(int row)
{
    // A different row goes through selectRow, whose currentRowChanged signal calls showLessons, so
    // the lessons load once. For the row already current no signal fires and the lessons are shown
    // directly; -1 clears the current index and then shows them directly too.
    if (row >= 0 && m_learnerGrid->currentIndex().row() != row) {
        m_learnerGrid->selectRow(row);
        return; // the change of row shows the entry's lessons
    }
    if (row < 0)
        m_learnerGrid->setCurrentIndex({});
    showLessons({});
}

void TScDataForm::showLessons(const Place& lesson)
{
    // No current entry, or a row the model has no key for, empties the lesson grid; a failed read
    // is kept to show in the label, not in a box.
    const std::optional<int> NameNr = m_learners->NameNrAt(m_learnerGrid->currentIndex().row());
    if (NameNr) {
        const RecordStatus read = m_lessons->load(m_record, *NameNr);
        if (!read.ok())
            m_readFailure = read.error();
    } else {
        m_lessons->clear();
    }
    // Widened after each load, since another entry's lessons may need wider columns.
    GridColumns::widenToFit(m_lessonGrid, true);
    // An empty Place, as from a change of entry, has no key and row -1, so the first lesson is
    // selected.
    const int row = rowFor(
        lesson.key, lesson.row, [this](int DatNr) { return m_lessons->rowOf(DatNr); },
        m_lessons->rowCount());
    if (row >= 0)
        m_lessonGrid->selectRow(row);
    showReadProblem();
}

void TScDataForm::readAgain()
{
    if (m_record.isOpen())
        refill([this] { return m_learners->load(m_record, m_learners->order()); });
}

void TScDataForm::sortLearners(int column)
{
    if (m_record.isOpen())
        refill([this, column] {
            return m_learners->load(m_record, LearnerEntriesModel::orderOf(column));
        });
}

void TScDataForm::refill(const std::function<RecordStatus()>& readLearners)
{
    // Keys and rows are taken before the read, since reloading the model drops the current index.
    const int learnerRow = m_learnerGrid->currentIndex().row();
    const std::optional<int> NameNr = m_learners->NameNrAt(learnerRow);
    const int lessonRow = m_lessonGrid->currentIndex().row();
    const Place lesson{m_lessons->DatNrAt(lessonRow), lessonRow};

    // Cleared first so that a failure from an earlier read does not stay shown after one that
    // worked.
    m_readFailure.reset();
    const RecordStatus read = readLearners();
    if (!read.ok())
        m_readFailure = read.error();
    selectLearnerRow(rowFor(
        NameNr, learnerRow, [this](int key) { return m_learners->rowOf(key); },
        m_learners->rowCount()));
    // The remembered lesson is sought again only when the same entry is still current; a
    // neighbour's lessons stay as selectLearnerRow showed them, from the first.
    if (NameNr && m_learners->NameNrAt(m_learnerGrid->currentIndex().row()) == NameNr)
        showLessons(lesson);
}

void TScDataForm::deleteLearner()
{
    const std::optional<int> NameNr = m_learners->NameNrAt(m_learnerGrid->currentIndex().row());
    if (!NameNr || !confirmDelete())
        return;
    // What the user saw below when confirming; a lesson begun since is not among it.
    const QList<int> shown = m_lessons->NameNr() == *NameNr ? m_lessons->DatNrs() : QList<int>();
    const auto deleted = RecordDeletion::DeleteShownLearner(m_record, *NameNr, shown);
    // A lesson running on the record gives the running message, any other failure the general one;
    // success shows nothing.
    reportFailure(deleted.status(), text("TScDataForm.LearnerRunning.message"));
    // The entry stays because lessons that were not shown at confirmation were begun for it; the
    // user is told so.
    if (deleted.ok() && *deleted == RecordDeletion::LearnerOutcome::EntryKeptForNewLessons)
        m_prompter.message(Prompter::Kind::Information, Prompter::ProgramCaption(),
                           text("TScDataForm.LessonsBegunMeanwhile.message"));
    // Read again whatever the outcome, so that the grids show the record as it now is.
    readAgain();
}

void TScDataForm::deleteLesson()
{
    const std::optional<int> DatNr = m_lessons->DatNrAt(m_lessonGrid->currentIndex().row());
    if (!DatNr || !confirmDelete())
        return;
    reportFailure(RecordDeletion::DeleteShownLesson(m_record, *DatNr),
                  text("TScDataForm.LessonRunning.message"));
    readAgain();
}

bool TScDataForm::confirmDelete()
{
    m_prompter.questionBeep();
    return m_prompter.message(Prompter::Kind::Confirmation, Prompter::ProgramCaption(),
                              text("TScDataForm.DeleteRecord.message"),
                              Prompter::Button::Ok | Prompter::Button::Cancel,
                              Prompter::Button::Ok) == Prompter::Button::Ok;
}

void TScDataForm::reportFailure(const RecordStatus& status, const QString& runningMessage)
{
    if (status.ok())
        return;
    const RecordError& error = status.error();
    m_prompter.showError(Prompter::ProgramCaption(),
                         error.kind == RecordError::Kind::InUse
                             ? runningMessage
                             : text("TScDataForm.RecordUnusable.message") + describe(error));
}

void TScDataForm::showReadProblem()
{
    // The window's own read failure comes first, then the learner model's, then the lesson
    // model's; with none, the label is emptied.
    const std::optional<RecordError>& failure = m_readFailure           ? m_readFailure
                                                : m_learners->failure() ? m_learners->failure()
                                                                        : m_lessons->failure();
    m_problemLabel->setText(failure ? text("TScDataForm.RecordNotRead.message") + QLatin1Char(' ') +
                                          describe(*failure)
                                    : QString());
    // The tooltip repeats the text for when the label is narrower than it.
    m_problemLabel->setToolTip(m_problemLabel->text());
}

QString TScDataForm::text(const char* key) const
{
    return m_language.texts().text(QLatin1String(key));
}

QString TScDataForm::describe(const RecordError& error) const
{
    return RecordProblems::describe(error, m_language.texts());
}

void TScDataForm::closeEvent(QCloseEvent* event)
{
    // This window's own access to the record ends with the window.
    m_record.CloseTrainingRecord();
    event->accept();
}

bool TScDataForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint &&
        (watched == m_learnerGrid->viewport() || watched == m_lessonGrid->viewport())) {
        // Rows are read as they are painted; what could not be read shows once painting is done.
        QMetaObject::invokeMethod(this, &TScDataForm::showReadProblem, Qt::QueuedConnection);
    } else if (event->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete &&
               static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        if (watched == m_learnerGrid) {
            deleteLearner();
            // Consumed so that the grid does not handle the key as well.
            return true;
        }
        if (watched == m_lessonGrid) {
            deleteLesson();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
