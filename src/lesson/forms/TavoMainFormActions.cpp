/*
 * Connects the learner's actions and the clock to the engine of the running test, and carries out
 * the TestView callbacks the engine makes through the TestSession. StartTest replaces any session
 * and passes this window as the view, so Start already calls the show methods. Dialogs run inside
 * ownDialog, which counts them. closeTest and closeEvent defer the close while that count is above
 * zero, and closeWhenFree closes it later from the event loop.
 */
#include "languages/InterfaceLanguage.h"
#include "lesson/GaugeColours.h"
#include "lesson/TestSession.h"
#include "lesson/forms/SlotDisplay.h"
#include "lesson/forms/TavoMainForm.h"
#include "lesson/forms/TestWindowHost.h"
#include "platform/Ansi.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/SymbolFont.h"
#include "platform/WindowsPath.h"
#include "questionnaire/QuestionnaireFiles.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

namespace {

// Number of the language text shown after a non-rich explanation has been opened.
constexpr int ContinueSlot = 112;

// A point size of zero keeps the base font's size.
QFont withFamily(const QFont& base, const QString& family, int pointSize)
{
    QFont font = base;
    font.setFamily(family);
    if (pointSize > 0)
        font.setPointSize(pointSize);
    return font;
}

} // namespace

void TTavoMainForm::connectActions()
{
    // Each action runs only while a session with an engine exists, so ticks and clicks with no
    // running test are dropped.
    const auto toEngine = [this](void (TestEngine::*action)()) {
        return [this, action] {
            if (m_session && m_session->engine())
                (m_session->engine()->*action)();
        };
    };
    connect(Timer1, &QTimer::timeout, this, toEngine(&TestEngine::Tick));
    connect(SkipButton, &QPushButton::clicked, this, toEngine(&TestEngine::Skip));
    connect(BitBtn5, &QPushButton::clicked, this, toEngine(&TestEngine::Hint));
    connect(LoesungButton, &QPushButton::clicked, this, toEngine(&TestEngine::ShowAnswer));
    // The letters alone answer as well, as long as no field takes them as text.
    for (int answer = 0; answer < 4; ++answer) {
        // Key_A plus the index gives the keys A to D; the context limits them to while the focus
        // is in this window.
        auto* shortcut = new QShortcut(QKeySequence(Qt::Key_A + answer), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, answer] {
            // Hidden buttons, in free-answer mode, and disabled ones ignore their letter.
            if (m_answerButtons[answer]->isVisible() && m_answerButtons[answer]->isEnabled())
                m_answerButtons[answer]->click();
        });
    }
}

void TTavoMainForm::ownDialog(const std::function<void()>& run)
{
    // The counter allows nesting. While it is above zero, closeEvent only sets m_closePending;
    // when the outermost dialog returns, a pending close goes ahead.
    ++m_ownDialogs;
    run();
    --m_ownDialogs;
    if (m_ownDialogs == 0 && m_closePending)
        closeWhenFree();
}

void TTavoMainForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Runs once: exchange returns the old value and clears the flag.
    if (!std::exchange(m_firstShow, false))
        return;
    // After the window is on the screen, so that the dialog and the boxes stand in front of it.
    QTimer::singleShot(0, this, [this] {
        const QString startFile = m_host.takeStartFile();
        // A start file that no longer exists falls back to the open dialog.
        if (!startFile.isEmpty() && QFileInfo::exists(startFile))
            StartTest(startFile);
        else
            ToolButton1Click();
    });
}

void TTavoMainForm::ToolButton1Click()
{
    m_host.PlayIfSoundOn(m_host.programFolder().ProgramDir() + QStringLiteral("three.wav"));
    Prompter::FileDialog dialog;
    dialog.caption = slot(64);
    dialog.folder =
        m_host.programFolder().ProgramDir() + QLatin1String(QuestionnaireFiles::SamplesFolderName);
    dialog.filter = QuestionnaireFiles::DialogFilter();
    dialog.filterRow =
        QuestionnaireFiles::FilterRowForLanguageCode(m_host.language().LanguageCode());
    dialog.defaultExtension = QLatin1String(QuestionnaireFiles::DefaultExtension);
    QString path;
    ownDialog([&] { path = m_host.prompter().openFileName(dialog); });
    // An empty path means the dialog was cancelled; a close requested during the dialog starts no
    // test.
    if (path.isEmpty() || m_closePending)
        return;
    StartTest(path);
}

void TTavoMainForm::StartTest(const QString& path)
{
    // The previous session goes before the new one is built, so two engines never share this view.
    m_session.reset();
    for (QPushButton* button : m_answerButtons)
        button->setEnabled(true);
    // This window is passed as the TestView, so Start calls the show methods directly.
    m_session = std::make_unique<TestSession>(
        m_host.programFolder(),
        TestSession::Ports{m_host.prompter(), m_host.testEnvironment(), *this, m_host.random(),
                           m_host.lessonChoice(), m_host.language().texts()});
    const TestSession::Outcome outcome = m_session->Start(path);
    if (outcome != TestSession::Outcome::Started) {
        m_session.reset();
        showNoTest();
        // Only a lesson already in use closes the window; other failures leave it open with no
        // test.
        if (outcome == TestSession::Outcome::LessonInUse)
            closeRefused();
        return;
    }
    setWindowTitle(m_session->caption(Prompter::ProgramCaption()));
}

void TTavoMainForm::showQuestionnaire(const QuestionnaireHeading& heading)
{
    const QFont normal = font();
    // The question first takes the window's family at the answers' point size; a questionnaire
    // font then replaces the family, and for the question the size becomes 16.
    const int answerSize = m_slots[1]->textFont().pointSize();
    QFont question = m_slots[0]->textFont();
    question.setFamily(normal.family());
    question.setPointSize(answerSize);
    m_slots[0]->setTextFont(question);
    AntwortEdit->setFont(withFamily(normal, normal.family(), answerSize));
    AntwortEdit->clear();
    for (int answer = 1; answer <= 4; ++answer)
        m_slots[answer]->setTextFont(withFamily(m_slots[answer]->textFont(), normal.family(), 0));

    // The Symbol font's letters are shown as Greek in the normal font.
    const QString family = heading.symbolFont ? normal.family() : heading.fontName;
    if (!heading.fontName.isEmpty() && heading.answersInFont) {
        AntwortEdit->setFont(withFamily(normal, family, 16));
        for (int answer = 1; answer <= 4; ++answer)
            m_slots[answer]->setTextFont(withFamily(m_slots[answer]->textFont(), family, 0));
    }
    if (!heading.fontName.isEmpty() && heading.questionInFont)
        m_slots[0]->setTextFont(withFamily(m_slots[0]->textFont(), family, 16));
    // Right-to-left applies only to text shown in the questionnaire's font.
    m_slots[0]->setRightToLeft(heading.rightToLeft && heading.questionInFont);
    for (int answer = 1; answer <= 4; ++answer)
        m_slots[answer]->setRightToLeft(heading.rightToLeft && heading.answersInFont);
    AntwortEdit->setLayoutDirection(heading.rightToLeft && heading.answersInFont ? Qt::RightToLeft
                                                                                 : Qt::LeftToRight);
    AntwortEdit->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    // These flags decide how OKButtonClick encodes the typed answer and how SymbolTyping reads the
    // keys.
    m_questionSymbolSet = heading.questionInSymbolFont();
    m_answersSymbolSet = heading.answersInSymbolFont();

    ThemaLabel->setText(heading.title);
    ThemaLabel->adjustSize();
    // Centred on the frame: at a width of 700 with a 300-wide label, x is 200.
    ThemaLabel->move((frameWindow()->width() - ThemaLabel->width()) / 2, ThemaLabel->y());
    AutorLabel->setText(heading.author);
    AutorLabel->adjustSize();
}

void TTavoMainForm::showConditions(const TestConditions& conditions)
{
    // The limit controls are enabled only when there is a time limit; showTime moves the bar only
    // while it is enabled.
    for (QWidget* limit : {static_cast<QWidget*>(ProgressBar1), static_cast<QWidget*>(LimitLabel),
                           static_cast<QWidget*>(LimValueLabel)})
        limit->setEnabled(conditions.timeLimit);
    LimValueLabel->setText(QString::number(conditions.timeLimitMinutes));
    LimValueLabel->adjustSize();
    SkipButton->setEnabled(conditions.allowSkipping);
}

void TTavoMainForm::showHeading(int lessonSize)
{
    Label1->setText(text(QStringLiteral("Label1.caption")) + QString::number(lessonSize));
    Label1->adjustSize();
}

void TTavoMainForm::showQuestion(const PreparedQuestion& question)
{
    for (SlotDisplay* slot : m_slots)
        slot->clear();
    // With no session the folder is empty, so HTML content has no picture folder.
    const QString folder = m_session ? m_session->folders().questionnaireFolder : QString();
    // Indices 0 to 4 of the contents match the slots: the question first, then the answers in
    // order.
    for (int index = 0; index < 5; ++index)
        m_slots[index]->ShowContent(question.contents[index], folder);
    for (int answer = 0; answer < 4; ++answer)
        m_answerButtons[answer]->setEnabled(question.offered[answer]);
    setFreeAnswerMode(question.freeAnswer);
    // The letters of the answers and Enter of a typed answer reach this window, whatever had the
    // focus before (the main window's tool bar, a box just closed).
    if (question.freeAnswer)
        AntwortEdit->setFocus();
    else
        setFocus();
    BitBtn5->setEnabled(question.hintAvailable);
}

void TTavoMainForm::showProgress(int solved, int score, Score::GaugeColour colour)
{
    Anzahl->setText(QString::number(solved));
    Anzahl->adjustSize();
    Gauge1->setValue(score);
    QPalette palette = Gauge1->palette();
    const QColor fill = GaugeColours::Fill(colour);
    // The bar's range is 0 to 100, so the score is shown as a percentage.
    palette.setColor(QPalette::Highlight, fill);
    // The percentage where it crosses the fill.
    palette.setColor(QPalette::HighlightedText, GaugeColours::TextOn(fill));
    Gauge1->setPalette(palette);
}

void TTavoMainForm::showTime(const Clock::Elapsed& elapsed, int progress)
{
    tminLabel->setText(QString::number(elapsed.minutes));
    // Numbers are shown without padding, so five seconds reads 5; right alignment keeps them
    // against their units.
    tSecLabel->setText(QString::number(elapsed.seconds));
    if (ProgressBar1->isEnabled())
        ProgressBar1->setValue(progress);
}

void TTavoMainForm::runClock(bool running)
{
    // The timer fires every 1000 ms, giving one Tick a second.
    if (running)
        Timer1->start();
    else
        Timer1->stop();
}

void TTavoMainForm::markAnswer(int answer, Mark mark)
{
    QPushButton* button = m_answerButtons[answer];
    if (mark == Mark::Normal) {
        button->setText(m_buttonCaptions[answer]);
        button->setPalette(palette());
        return;
    }
    const bool correct = mark == Mark::Correct;
    // The changed text also makes answerButtonClick ignore the button until a Normal mark restores
    // its caption.
    button->setText(correct ? QStringLiteral("OK") : QStringLiteral("X"));
    // Only the enabled look: a disabled button keeps its grey.
    QPalette marked = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        marked.setColor(group, QPalette::ButtonText, correct ? Qt::darkGreen : Qt::red);
    button->setPalette(marked);
}

void TTavoMainForm::selectTypedAnswer()
{
    AntwortEdit->selectAll();
    AntwortEdit->setFocus();
}

void TTavoMainForm::clearTypedAnswer()
{
    AntwortEdit->clear();
}

void TTavoMainForm::showResultsTable(const QString& questionnaireFileName)
{
    ownDialog([&] { m_host.showResultsTable(questionnaireFileName); });
}

void TTavoMainForm::openExplanation(const QString& path, bool richText)
{
    ownDialog([&] {
        // Rich text goes to the host's viewer. Any other file is opened as a link, and the main
        // window is minimised while the confirmation waits; a failed open shows nothing.
        if (richText) {
            m_host.showDocument(path);
            return;
        }
        if (!m_host.OpenLink(path, QString()))
            return;
        m_host.minimiseMainWindow(true);
        m_host.prompter().message(Prompter::Kind::Confirmation, Prompter::ProgramCaption(),
                                  slot(ContinueSlot), Prompter::Button::Ok);
        m_host.minimiseMainWindow(false);
    });
}

void TTavoMainForm::closeTest()
{
    m_closePending = true;
    // With a dialog of the window's own still open, the close waits until ownDialog ends it.
    if (m_ownDialogs == 0)
        closeWhenFree();
}

void TTavoMainForm::closeWhenFree()
{
    // Later: the engine goes on inside the call that ended the test.
    QTimer::singleShot(0, this, [this] { frameWindow()->close(); });
}

void TTavoMainForm::closeRefused()
{
    auto* frame = qobject_cast<QMdiSubWindow*>(frameWindow());
    QMdiArea* area = frame ? frame->mdiArea() : nullptr;
    // Without an MDI area there is no other window to return to.
    if (!area) {
        frameWindow()->close();
        return;
    }
    QPointer<QMdiSubWindow> before;
    // In activation history order the last entry is the most recently active, so the loop keeps
    // the most recent window other than this one; QPointer drops it if it is deleted during the
    // close.
    for (QMdiSubWindow* window : area->subWindowList(QMdiArea::ActivationHistoryOrder)) {
        if (window != frame)
            before = window;
    }
    frame->close();
    if (before)
        area->setActiveSubWindow(before);
}

void TTavoMainForm::closeEvent(QCloseEvent* event)
{
    // Ignored while a dialog of the window's own is open; ownDialog closes the window once the
    // dialog is done.
    if (m_ownDialogs > 0) {
        m_closePending = true;
        event->ignore();
        return;
    }
    // The timer stops and the session leaves before the reset, so no tick reaches an engine being
    // torn down.
    Timer1->stop();
    if (m_session)
        m_session->Leave();
    m_session.reset();
    event->accept();
}

void TTavoMainForm::answerButtonClick(int answer)
{
    // A marked button carries OK or X instead of its caption, so a second click on it sends
    // nothing.
    if (!m_session || !m_session->engine() ||
        m_answerButtons[answer]->text() != m_buttonCaptions[answer])
        return;
    m_session->engine()->CheckChoice(answer);
}

void TTavoMainForm::OKButtonClick()
{
    if (!m_session || !m_session->engine())
        return;
    const QString typed = AntwortEdit->text();
    // The typed text is encoded as the questionnaire's answers are: in the Symbol font's encoding
    // when that flag is set, else as Ansi.
    m_session->engine()->CheckTypedAnswer(m_answersSymbolSet ? SymbolFont::fromUnicode(typed)
                                                             : Ansi::fromUnicode(typed));
}

void TTavoMainForm::FMemoURLClick(const QString& link)
{
    // Relative links resolve against the session's rich text question folder, which is empty when
    // there is no session.
    const QString base = m_session ? m_session->folders().rtfQuestions : QString();
    ownDialog([&] { m_host.OpenLink(link, base); });
}

void TTavoMainForm::ToolButton4Click()
{
    // Only the file name is passed, and it is empty when no test is running.
    const QString Datei =
        m_session ? QFileInfo(m_session->questionnairePath()).fileName() : QString();
    ownDialog([&] { m_host.showResultsTable(Datei); });
}
