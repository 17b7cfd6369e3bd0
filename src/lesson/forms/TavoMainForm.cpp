/*
 * Builds the test window in code, placing every control at a fixed position. Slot 0 holds the
 * question and slots 1 to 4 hold the answers, each paired by index with an answer button. The
 * constructor creates all named children first, then the timer, then the connections, and then
 * FormCreate. FormCreate applies the language texts to those names and shows the state with no
 * test. After that, each resize lays the slots, buttons and typed-answer row out from
 * TestWindowGeometry, using the size of the frame or the window.
 */
#include "lesson/forms/TavoMainForm.h"

#include "languages/InterfaceLanguage.h"
#include "languages/forms/WindowTexts.h"
#include "lesson/TestSession.h"
#include "lesson/TestWindowGeometry.h"
#include "lesson/forms/SlotDisplay.h"
#include "lesson/forms/TestWindowHost.h"
#include "platform/Prompter.h"
#include "platform/forms/ContextHelp.h"
#include "platform/forms/SymbolTyping.h"
#include "platform/forms/WindowPieces.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// The tool bar spans the client width at this height, and the status panel is pinned to the bottom
// edge at the height below it.
constexpr int ToolBarHeight = 28;
constexpr int StatusAreaHeight = 87;
// Right-anchored buttons: their distance from the client area's right edge at the design width.
constexpr int QuestionZoomFromRight = 61;
constexpr int EnlargeFromRight = 35;
constexpr int AnswerZoomFromRight = 21;

// Serves as the object name, as the window key handed to WindowTexts::apply, and as the prefix of
// every key passed to text().
const QString WindowClass = QStringLiteral("TTavoMainForm");

// A size of zero leaves the font's size alone; styled(font(), true, 0, 20), for example, gives a
// bold font 20 pixels high.
QFont styled(QFont font, bool bold, int pointSize = 0, int pixelSize = 0)
{
    font.setBold(bold);
    if (pointSize > 0)
        font.setPointSize(pointSize);
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    return font;
}

// The colour of an enabled control: a disabled one stays grey.
void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    // Only the Active and Inactive groups change; the Disabled group keeps the style's grey.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, colour);
        palette.setColor(group, QPalette::ButtonText, colour);
    }
    widget->setPalette(palette);
}

using WindowPieces::named;

// The label is only placed here; its size comes from the adjustSize calls made once its text is
// set.
QLabel* label(QWidget* parent, const char* name, QPoint at)
{
    auto* made = named<QLabel>(parent, name);
    made->move(at);
    return made;
}

} // namespace

// The frame deletes itself on close, and the form goes with it as its child.
TTavoMainForm* TTavoMainForm::open(QMdiArea& area, TestWindowHost& host)
{
    auto* form = new TTavoMainForm(host);
    QMdiSubWindow* frame = area.addSubWindow(form);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->resize(TestWindowGeometry::DesignOuterSize);
    frame->show();
    return form;
}

// The children must exist before FormCreate, which finds them by object name; connectActions needs
// Timer1 and the status buttons.
TTavoMainForm::TTavoMainForm(TestWindowHost& host, QWidget* parent) : QWidget(parent), m_host(host)
{
    setObjectName(WindowClass);
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty(ContextHelp::PropertyName, HelpContext);
    setMinimumSize(200, 200);
    // Strong focus lets showQuestion take the focus, so that the letter shortcuts, bound to this
    // widget and its children, can fire.
    setFocusPolicy(Qt::StrongFocus);
    // The size is set before the build steps because buildToolBar reads width() to size the tool
    // bar.
    resize(TestWindowGeometry::DesignOuterSize - QSize(8, 27));
    buildToolBar();
    buildQuestionArea();
    buildAnswerArea();
    buildStatusArea();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connectActions();
    FormCreate();
}

TTavoMainForm::~TTavoMainForm()
{
    // The test leaves before the displays that it shows its last state in go.
    m_session.reset();
}

// ToolButton5 is an expanding spacer, so ToolButton6 sits at the right end; ToolButton6 closes
// through frameWindow, which runs closeEvent.
void TTavoMainForm::buildToolBar()
{
    ToolBar1 = named<QToolBar>(this, "ToolBar1");
    ToolBar1->setGeometry(0, 0, width(), ToolBarHeight);
    const auto button = [this](const char* name, QStyle::StandardPixmap icon) {
        return WindowPieces::addToolButton(ToolBar1, name, style()->standardIcon(icon));
    };
    connect(button("ToolButton1", QStyle::SP_DialogOpenButton), &QToolButton::clicked, this,
            &TTavoMainForm::ToolButton1Click);
    ToolBar1->addSeparator();
    connect(button("ToolButton4", QStyle::SP_FileDialogDetailedView), &QToolButton::clicked, this,
            &TTavoMainForm::ToolButton4Click);
    ToolButton5 = named<QWidget>(ToolBar1, "ToolButton5");
    ToolButton5->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ToolBar1->addWidget(ToolButton5);
    connect(button("ToolButton6", QStyle::SP_DialogCloseButton), &QToolButton::clicked, this,
            [this] { frameWindow()->close(); });
}

void TTavoMainForm::buildQuestionArea()
{
    ThemaLabel = label(this, "ThemaLabel", {0, 33});
    ThemaLabel->setFont(styled(font(), true, 15));
    AutorLabel = label(this, "AutorLabel", {19, 62});
    setTextColour(AutorLabel, Qt::darkBlue);
    Label1 = label(this, "Label1", {19, 81});
    Label1->setFont(styled(font(), true));

    SpeedButton1 = named<QToolButton>(this, "SpeedButton1");
    SpeedButton1->setCheckable(true);
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setText(QStringLiteral("\u2195"));
    connect(SpeedButton1, &QToolButton::toggled, this, &TTavoMainForm::SpeedButton1Click);

    Panel2 = named<QWidget>(this, "Panel2");
    // The question's display and HTML view are children of Panel2, so raising or growing the panel
    // carries both; its zoom button sits on the form.
    m_slots[0] = new SlotDisplay(Panel2, QStringLiteral("FMemo"), QStringLiteral("WebBrowser1"),
                                 this, QStringLiteral("SpeedButton11"));
    m_slots[0]->display()->setFrameShape(QFrame::Box);
    m_slots[0]->setTextFont(styled(font(), true));
}

void TTavoMainForm::buildAnswerArea()
{
    // Answer index n takes slot n+1 and the names Memo(n+1), WebBrowser(n+2), SpeedButton(n+12)
    // and BitBtn(n+1); for n = 0 these are Memo1, WebBrowser2, SpeedButton12 and BitBtn1.
    for (int answer = 0; answer < 4; ++answer) {
        const QString number = QString::number(answer + 1);
        m_slots[answer + 1] =
            new SlotDisplay(this, QStringLiteral("Memo") + number,
                            QStringLiteral("WebBrowser") + QString::number(answer + 2), this,
                            QStringLiteral("SpeedButton") + QString::number(answer + 12));
        m_slots[answer + 1]->display()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("BitBtn") + number);
        button->setFont(styled(font(), true, 0, 20));
        // The index is captured by value, so each button reports its own answer.
        connect(button, &QPushButton::clicked, this, [this, answer] { answerButtonClick(answer); });
        m_answerButtons[answer] = button;
    }
    AntwortEdit = named<QLineEdit>(this, "AntwortEdit");
    // Only the y of the typed-answer row changes on resize; the x set here is kept.
    AntwortEdit->setGeometry(17, 234, 485, 24);
    LoesungButton = named<QPushButton>(this, "LoesungButton");
    LoesungButton->setGeometry(536, 234, 121, 25);
    OKButton = named<QPushButton>(this, "OKButton");
    OKButton->setGeometry(297, 299, 70, 45);
    OKButton->setFont(styled(font(), true, 0, 23));
    // As the default button, and through returnPressed, Enter in the field submits the typed
    // answer.
    OKButton->setDefault(true);
    connect(AntwortEdit, &QLineEdit::returnPressed, OKButton, &QPushButton::click);
    // The typed answer of a questionnaire in the Symbol font reads as its answers do.
    SymbolTyping::attach(AntwortEdit, [this] { return m_answersSymbolSet; });
    connect(OKButton, &QPushButton::clicked, this, &TTavoMainForm::OKButtonClick);
    // All five slots send links to FMemoURLClick. A zoom opens inside ownDialog, so a test ending
    // meanwhile closes the window only after the link has been handed off.
    for (SlotDisplay* slot : m_slots) {
        connect(slot, &SlotDisplay::linkClicked, this, &TTavoMainForm::FMemoURLClick);
        connect(slot, &SlotDisplay::zoomClicked, this, [this](const QString& path) {
            ownDialog([&] { m_host.OpenLink(path, QString()); });
        });
    }
}

// The positions are relative to Panel1, which FormResize pins to the bottom, so these controls
// never move. Unstored labels such as Zeitaufwand are found by name in FormCreate.
void TTavoMainForm::buildStatusArea()
{
    Panel1 = named<QWidget>(this, "Panel1");
    SkipButton = named<QPushButton>(Panel1, "SkipButton");
    SkipButton->setGeometry(15, 10, 100, 24);
    setTextColour(SkipButton, Qt::blue);
    BitBtn5 = named<QPushButton>(Panel1, "BitBtn5");
    BitBtn5->setGeometry(15, 50, 100, 24);
    BitBtn5->setFont(styled(font(), true));
    BitBtn5->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));

    label(Panel1, "ScoreLabel", {153, 30});
    Gauge1 = named<QProgressBar>(Panel1, "Gauge1");
    Gauge1->setGeometry(214, 30, 149, 24);
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    label(Panel1, "von", {214, 6});
    Anzahl = label(Panel1, "Anzahl", {257, 6});
    label(Panel1, "Fragen", {310, 6});

    const QFont boldFont = styled(font(), true);
    label(Panel1, "Zeitaufwand", {443, 6});
    tminLabel = label(Panel1, "tminLabel", {432, 27});
    label(Panel1, "Min", {449, 27});
    tSecLabel = label(Panel1, "tSecLabel", {484, 27});
    label(Panel1, "Sec", {508, 27});
    // Right-aligned up to the unit beside them: minutes run to three digits, seconds to two.
    for (QLabel* number : {tminLabel, tSecLabel}) {
        number->setFont(boldFont);
        setTextColour(number, Qt::darkGreen);
        number->setAlignment(Qt::AlignRight);
    }
    // With right alignment, these fixed widths keep each number against its unit label whatever
    // its digit count.
    tminLabel->setFixedWidth(16);
    tSecLabel->setFixedWidth(22);

    LimitLabel = label(Panel1, "LimitLabel", {540, 39});
    LimValueLabel = label(Panel1, "LimValueLabel", {540, 52});
    LimValueLabel->setFont(boldFont);
    setTextColour(LimValueLabel, Qt::darkBlue);
    label(Panel1, "MinLabel", {570, 52});
    ProgressBar1 = named<QProgressBar>(Panel1, "ProgressBar1");
    ProgressBar1->setGeometry(443, 63, 150, 12);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
}

// The texts are read once: a window keeps them until it is closed, whatever language is applied
// meanwhile, since it sets the title, the author and the question itself while it runs.
void TTavoMainForm::FormCreate()
{
    WindowTexts::apply(this, WindowClass, m_host.language());
    // Captured after the texts are applied: markAnswer restores these captions, and
    // answerButtonClick compares against them.
    for (int answer = 0; answer < 4; ++answer)
        m_buttonCaptions[answer] = m_answerButtons[answer]->text();
    // The label named Zeitaufwand, made in buildStatusArea, lends its applied text as the bar's
    // tool tip.
    ProgressBar1->setToolTip(findChild<QLabel*>(QStringLiteral("Zeitaufwand"))->text());
    showNoTest();
    // Labels are resized only now, once every text has been set.
    for (QLabel* child : findChildren<QLabel*>())
        child->adjustSize();
    FormResize();
}

void TTavoMainForm::showNoTest()
{
    // Every slot is reset to left-to-right before it is emptied, so no questionnaire direction
    // carries over.
    for (SlotDisplay* slot : m_slots) {
        slot->clear();
        slot->setRightToLeft(false);
        slot->showPlainText(QString());
    }
    m_slots[0]->showPlainText(slot(44));
    ThemaLabel->setText(slot(42));
    ThemaLabel->adjustSize();
    AutorLabel->setText(slot(43));
    AutorLabel->adjustSize();
    showHeading(0);
    for (QLabel* figure : {Anzahl, tminLabel, tSecLabel})
        figure->clear();
    Gauge1->setValue(0);
    ProgressBar1->setValue(0);
    setWindowTitle(Prompter::ProgramCaption());
    setFreeAnswerMode(false);
    for (QWidget* limit : {static_cast<QWidget*>(ProgressBar1), static_cast<QWidget*>(LimitLabel),
                           static_cast<QWidget*>(LimValueLabel)})
        limit->setEnabled(false);
    SkipButton->setEnabled(false);
    BitBtn5->setEnabled(false);
}

// The MDI frame when the form is embedded, else the form itself; closing and sizing act on
// whichever is returned.
QWidget* TTavoMainForm::frameWindow()
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        return frame;
    return this;
}

void TTavoMainForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void TTavoMainForm::FormResize()
{
    QWidget* frame = frameWindow();
    // Without a frame the form's own frame geometry stands for the outer size, so the layout
    // tables receive the same kind of size in both cases.
    const QSize outer = frame == this ? frameGeometry().size() : frame->size();
    const TestWindowGeometry::Layout layout = TestWindowGeometry::ForOuterSize(outer);
    const int clientWidth = width();

    ToolBar1->setGeometry(0, 0, clientWidth, ToolBarHeight);
    Panel1->setGeometry(0, height() - StatusAreaHeight, clientWidth, StatusAreaHeight);
    {
        // Unchecked with its signal blocked, so SpeedButton1Click does not run; Panel2 takes the
        // layout's geometry directly.
        const QSignalBlocker quiet(SpeedButton1);
        SpeedButton1->setChecked(false);
    }
    Panel2->setGeometry(layout.questionPanel);
    for (QWidget* fill : {static_cast<QWidget*>(m_slots[0]->display()),
                          static_cast<QWidget*>(m_slots[0]->htmlView())})
        fill->setGeometry(Panel2->rect());
    // Right-anchored by the constants: at a client width of 700 the question zoom sits at x 639,
    // SpeedButton1 at 665 and each answer zoom at 679.
    m_slots[0]->zoomButton()->setGeometry(clientWidth - QuestionZoomFromRight, 84, 20, 22);
    SpeedButton1->setGeometry(clientWidth - EnlargeFromRight, 84, 23, 22);
    for (int answer = 0; answer < 4; ++answer) {
        SlotDisplay* slot = m_slots[answer + 1];
        slot->display()->setGeometry(layout.answerDisplays[answer]);
        slot->htmlView()->setGeometry(layout.answerHtmlViews[answer]);
        slot->zoomButton()->setGeometry(clientWidth - AnswerZoomFromRight,
                                        layout.answerZoomTops[answer], 20, 22);
        m_answerButtons[answer]->setGeometry(layout.answerButtons[answer]);
    }
    AntwortEdit->move(AntwortEdit->x(), layout.typedAnswerTop);
    LoesungButton->move(LoesungButton->x(), layout.typedAnswerTop);
    OKButton->move(OKButton->x(), layout.okButtonTop);
}

void TTavoMainForm::SpeedButton1Click(bool down)
{
    // The new height comes from the panel's current height and the button state.
    Panel2->resize(Panel2->width(),
                   TestWindowGeometry::QuestionPanelHeight(Panel2->height(), down));
    for (QWidget* fill : {static_cast<QWidget*>(m_slots[0]->display()),
                          static_cast<QWidget*>(m_slots[0]->htmlView())})
        fill->setGeometry(Panel2->rect());
    // Raised so that an enlarged question panel covers the answer controls below it.
    Panel2->raise();
}

void TTavoMainForm::setFreeAnswerMode(bool freeAnswer)
{
    for (int answer = 0; answer < 4; ++answer) {
        SlotDisplay* slot = m_slots[answer + 1];
        m_answerButtons[answer]->setVisible(!freeAnswer);
        slot->display()->setVisible(!freeAnswer);
        slot->zoomButton()->setVisible(!freeAnswer);
        // Leaving free-answer mode shows no HTML view; a view appears again only when ShowContent
        // loads a page.
        if (freeAnswer)
            slot->htmlView()->hide();
    }
    AntwortEdit->setVisible(freeAnswer);
    OKButton->setVisible(freeAnswer);
    LoesungButton->setVisible(freeAnswer);
}

QString TTavoMainForm::text(const QString& key) const
{
    // For example, key Label1.caption is looked up as TTavoMainForm.Label1.caption.
    return m_host.language().texts().text(WindowClass + QLatin1Char('.') + key);
}

QString TTavoMainForm::slot(int number) const
{
    return m_host.language().texts().slot(number);
}
