#pragma once

#include "lesson/TestPorts.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QMdiArea;
class QProgressBar;
class QPushButton;
class QTimer;
class QToolBar;
class QToolButton;
class SlotDisplay;
class TestSession;
class TestWindowHost;

// The test window: one questionnaire answered as a test. It shows the title, the author, the
// question with its answers A to D or a field for a typed answer, the counters, the score and the
// time, hands every action of the learner to the test engine and shows what the engine prepares.
// Any number of them may be open, each with its own test, clock and access to the training
// record.
class TTavoMainForm : public QWidget, public TestView {
    Q_OBJECT

public:
    static constexpr int HelpContext = 3;

    // A new window in `area`, shown at its design size; it then asks for a questionnaire (or takes
    // the one named on the command line) and is destroyed when it closes.
    static TTavoMainForm* open(QMdiArea& area, TestWindowHost& host);

    explicit TTavoMainForm(TestWindowHost& host, QWidget* parent = nullptr);
    ~TTavoMainForm() override;

    // The open button: the open dialog, and a test of the questionnaire chosen.
    void ToolButton1Click();
    // Starts a test of `path`, leaving a running one as closing the window does.
    void StartTest(const QString& path);
    // The engine of the running test, else null.
    TestSession* session() const { return m_session.get(); }

    // TestView
    void showQuestionnaire(const QuestionnaireHeading& heading) override;
    void showConditions(const TestConditions& conditions) override;
    void showHeading(int lessonSize) override;
    void showQuestion(const PreparedQuestion& question) override;
    void showProgress(int solved, int score, Score::GaugeColour colour) override;
    void showTime(const Clock::Elapsed& elapsed, int progress) override;
    void runClock(bool running) override;
    void markAnswer(int answer, Mark mark) override;
    void selectTypedAnswer() override;
    void clearTypedAnswer() override;
    void showResultsTable(const QString& questionnaireFileName) override;
    void openExplanation(const QString& path, bool richText) override;
    void closeTest() override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildToolBar();
    void buildQuestionArea();
    void buildAnswerArea();
    void buildStatusArea();
    // The learner's actions and the clock's ticks, handed to the engine of the running test.
    void connectActions();
    void FormCreate();
    // The window without a test: as created, or after a questionnaire that could not be started.
    void showNoTest();
    void FormResize();
    void SpeedButton1Click(bool down);
    void answerButtonClick(int answer);
    void OKButtonClick();
    void FMemoURLClick(const QString& link);
    void ToolButton4Click();
    // Runs a dialog of the window's own: a time-up meanwhile closes the window only afterwards.
    void ownDialog(const std::function<void()>& run);
    void closeWhenFree();
    // A window refused its test closes, and the learner is back in the window used before it.
    void closeRefused();
    void setFreeAnswerMode(bool freeAnswer);
    QString text(const QString& key) const;
    QString slot(int number) const;
    QWidget* frameWindow();

    TestWindowHost& m_host;
    std::unique_ptr<TestSession> m_session;
    QString m_buttonCaptions[4];
    bool m_questionSymbolSet = false;
    bool m_answersSymbolSet = false;
    bool m_firstShow = true;
    int m_ownDialogs = 0;
    bool m_closePending = false;

    QToolBar* ToolBar1 = nullptr;
    QWidget* ToolButton5 = nullptr;
    QLabel* ThemaLabel = nullptr;
    QLabel* AutorLabel = nullptr;
    QLabel* Label1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QWidget* Panel2 = nullptr;
    std::array<SlotDisplay*, 5> m_slots{};
    std::array<QPushButton*, 4> m_answerButtons{};
    QLineEdit* AntwortEdit = nullptr;
    QPushButton* LoesungButton = nullptr;
    QPushButton* OKButton = nullptr;
    QWidget* Panel1 = nullptr;
    QPushButton* SkipButton = nullptr;
    QPushButton* BitBtn5 = nullptr;
    QProgressBar* Gauge1 = nullptr;
    QLabel* Anzahl = nullptr;
    QLabel* tminLabel = nullptr;
    QLabel* tSecLabel = nullptr;
    QLabel* LimitLabel = nullptr;
    QLabel* LimValueLabel = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QTimer* Timer1 = nullptr;
};
