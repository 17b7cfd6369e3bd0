/*
 * Builds the question composer window, a widget of fixed-position controls inside an MDI area, and
 * wires its buttons to a ComposerEditing object that does the file and question work. open puts
 * the form into a sub-window. The constructor builds the two tool bars and the header, question
 * and footer blocks, creates the spell checker and connects the fields, then runs FormCreate.
 * FormCreate creates m_editing, attaches the language texts and starts a new file. Texts that
 * depend on state, such as the caption, the count and the two toggle buttons' hints, are rebuilt
 * by refreshTexts whenever the interface language changes.
 */
#include "composer/forms/TavoComposeForm.h"

#include "composer/HtmlFormatting.h"
#include "languages/InterfaceLanguage.h"
#include "languages/forms/WindowTexts.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsList.h"
#include "platform/forms/ContextHelp.h"
#include "platform/forms/LazyIcon.h"
#include "platform/forms/WindowPieces.h"
#include "questionnaire/QuestionnaireFiles.h"
#include "spelling/forms/SpellChecker.h"
#include "spelling/forms/SpellLanguageComboBox.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace {

// Both tool bars are this high; every block below them starts from 2 * ToolBarHeight.
constexpr int ToolBarHeight = 30;
constexpr int LabelX = 8;
// Left edge of every field. Each label runs from LabelX to 4 pixels short of it, 104 - 8 - 4 = 92
// pixels wide.
constexpr int FieldX = 104;
constexpr int RowHeight = 22;
constexpr int QuestionFieldWidth = 440;

using WindowPieces::named;

// A caption written from bottom to top, as beside the answer fields.
class VerticalLabel final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // Moving the origin to the bottom left and turning by -90 degrees swaps the axes. The text
    // rectangle is therefore height by width, and the text reads upward.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.translate(0, height());
        painter.rotate(-90);
        painter.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, text());
    }
};

QIcon icon(const char* name)
{
    // Icons are resources named after their file: "close" becomes ":/icons/close.png".
    return LazyIcon::fromFile(QStringLiteral(":/icons/%1.png").arg(QLatin1String(name)));
}

// A tool button with its picture at the end of `bar`, running `handler` of `receiver` when clicked.
template <typename Receiver, typename Handler>
QToolButton* addButton(QToolBar* bar, const char* name, const char* iconName, Receiver* receiver,
                       Handler handler)
{
    QToolButton* made = WindowPieces::addToolButton(bar, name, icon(iconName));
    // Handler may be a member function pointer or a lambda. Using `receiver` as the context object
    // means the connection ends when the receiver is destroyed.
    QObject::connect(made, &QToolButton::clicked, receiver, handler);
    return made;
}

} // namespace

TTavoComposeForm* TTavoComposeForm::open(QMdiArea& area, const ComposerContext& context)
{
    // The form starts without a parent; addSubWindow reparents it into a new frame. Form and frame
    // are each set to delete themselves on close.
    auto* form = new TTavoComposeForm(context);
    QMdiSubWindow* frame =
        area.addSubWindow(form, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                    Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->show();
    // The area places a window larger than itself partly above or left of its view; its title
    // bar and tool bars must stay in reach.
    frame->move(std::max(0, frame->x()), std::max(0, frame->y()));
    form->focusTitle();
    return form;
}

TTavoComposeForm::TTavoComposeForm(const ComposerContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("TTavoComposeForm"));
    // The form deletes itself on close even when it has no MDI frame around it.
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty(ContextHelp::PropertyName, HelpContext);
    // The controls have fixed places; a maximised window shows them under its top left corner
    // (a window of fixed size would float in the middle of the area).
    setMinimumSize(ClientSize);
    // Every widget must exist before FormCreate runs, since refreshTexts uses the count label,
    // RadioButton5, both toggle buttons and SpellChecker1. SpellLanguageComboBox1, made in
    // buildToolBar2, is driven a few lines below.
    buildToolBar1();
    buildToolBar2();
    buildHeader();
    buildQuestion();
    buildFooter();
    SpellMemo = named<QPlainTextEdit>(this, "SpellMemo");
    SpellMemo->hide();
    SpellChecker1 = new TSpellChecker(context.language.texts(), context.prompter,
                                      context.programFolder.ProgramDir(), this);
    SpellChecker1->setObjectName(QStringLiteral("SpellChecker1"));
    SpellChecker1->ModalDialog = true;
    SpellLanguageComboBox1->drive(*SpellChecker1);
    connect(SpellChecker1, &TSpellChecker::OnFinished, this,
            &TTavoComposeForm::SpellChecker1Finished);
    connect(SpellChecker1, &TSpellChecker::OnCancel, this, [this] { m_continueSpelling = false; });
    connectFields();
    FormCreate();
}

TTavoComposeForm::~TTavoComposeForm() = default;

void TTavoComposeForm::FormCreate()
{
    m_ownFont = m_context.settings.line(SettingsList::OwnFont);
    showOwnFontInBox(m_ownFont);
    ComposerEditing::Dialogs dialogs;
    // Open and save dialogs start in the samples folder under the program folder, and their filter
    // row follows the interface language's code.
    dialogs.folder =
        m_context.programFolder.filePath(QLatin1String(QuestionnaireFiles::SamplesFolderName));
    dialogs.filterRow =
        QuestionnaireFiles::FilterRowForLanguageCode(m_context.language.LanguageCode());
    // The form passes itself as the ComposerScreen that m_editing works on. m_editing is owned
    // through a unique_ptr and ends with the form.
    ComposerScreen& screen = *this;
    m_editing = std::make_unique<ComposerEditing>(screen, m_context.prompter,
                                                  m_context.language.texts(), dialogs);
    WindowTexts::attach(this, QStringLiteral("TTavoComposeForm"), m_context.language);
    // The connection keeps the caption, count and hints in step with later language changes; the
    // call below sets them once now.
    connect(&m_context.language, &InterfaceLanguage::changed, this,
            &TTavoComposeForm::refreshTexts);
    refreshTexts();
    // FileNew comes last, once m_editing and all texts exist, so the window opens on a new file.
    m_editing->FileNew();
}

// Texts that follow a state: the caption, the count, and the hints of the two check-style buttons.
void TTavoComposeForm::refreshTexts()
{
    const InterfaceLanguage& language = m_context.language;
    // Only the last '/'-separated part of the path goes into the caption: "C:/q/test.txt" gives
    // "test.txt". An empty m_fileName gives an empty name.
    const QString fileName = m_fileName.section(QLatin1Char('/'), -1);
    setWindowTitle(fileName + language.slot(41));
    StaticText1->setText(language.slot(51) + QString::number(m_questionCount));
    refreshButtonHints();
    // "not" and "multiple choice" read as one phrase in every language.
    RadioButton5->adjustSize();
    auto* multiple = findChild<QLabel*>(QStringLiteral("Multiple"));
    multiple->adjustSize();
    // The label goes 2 pixels right of the resized radio button and is centred on its height. A
    // button 20 high and a label 14 high put the label 3 pixels lower than the button.
    multiple->move(RadioButton5->geometry().right() + 2,
                   RadioButton5->y() + (RadioButton5->height() - multiple->height()) / 2);
    // The spell checker's texts are fetched by key, so they follow a language change as well.
    SpellChecker1->FinishMessage =
        language.texts().text(QStringLiteral("TTavoComposeForm.SpellChecker1.finishMessage"));
    SpellChecker1->Caption =
        language.texts().text(QStringLiteral("TTavoComposeForm.SpellChecker1.dialogCaption"));
}

// The hints of the HTML recognition and HTML formatting buttons, which say whether they are down.
void TTavoComposeForm::refreshButtonHints()
{
    const InterfaceTexts& texts = m_context.language.texts();
    // Each hint is chosen by the button's checked state, so this has to run again whenever either
    // button's state changes.
    WindowTexts::setHint(ToolButton25, texts.composerText(ComposerSpelling::recognitionHintText(
                                           ToolButton25->isChecked())));
    WindowTexts::setHint(ToolButton26, texts.composerText(HtmlFormatting::hintComposerText(
                                           ToolButton26->isChecked())));
}

QWidget* TTavoComposeForm::frameWindow()
{
    // Closing goes to the MDI frame when there is one, so the frame closes with the form. Without
    // a frame, the form itself is the window.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        return frame;
    return this;
}

void TTavoComposeForm::buildToolBar1()
{
    ToolBar1 = named<QToolBar>(this, "ToolBar1");
    // The bars have fixed geometry spanning the client width rather than a layout, like every
    // control of the form.
    ToolBar1->setGeometry(0, 0, ClientSize.width(), ToolBarHeight);
    ToolBar1->setIconSize(QSize(20, 20));
    // The lambda fixes the bar and the receiver, so each call below names only the button, its
    // icon and what it runs.
    const auto button = [this](const char* name, const char* iconName, auto handler) {
        return addButton(ToolBar1, name, iconName, this, handler);
    };
    // These handlers are lambdas because m_editing is made later, in FormCreate. The pointer has
    // to be read at click time, not when the connection is made.
    button("ToolButton3", "compose-new", [this] { m_editing->FileNew(); });
    button("OpenButton", "compose-open", [this] { m_editing->FileOpen(); });
    button("MergeButton", "compose-merge", [this] { m_editing->Merge(); });
    button("ToolButton1", "compose-interchange",
           [this] { m_editing->InterchangeQuestionsAndAnswers(); });
    ToolBar1->addSeparator();
    button("ToolButton6", "compose-saveas", [this] { m_editing->FileSaveAs(); });
    SaveButton = button("SaveButton", "compose-save", [this] { m_editing->Save(); });
    ToolBar1->addSeparator();

    m_fontButtons = new QButtonGroup(this);
    m_fontButtons->setExclusive(true);
    // The font buttons show letters of their scripts; the own font's shows a letter in italics.
    const struct {
        const char* name;
        const char* letters;
        FontChoice::Button button;
    } fonts[] = {
        {"ToolButton10", "Aa", FontChoice::Button::Normal},
        {"ToolButton11", "\u03b1\u03b2", FontChoice::Button::Greek},
        {"ToolButton12", "\u05d0\u05d1", FontChoice::Button::Hebrew},
        {"ToolButton14", "Aa", FontChoice::Button::Own},
    };
    for (const auto& font : fonts) {
        auto* made = named<QToolButton>(ToolBar1, font.name);
        made->setText(QString::fromUtf8(font.letters));
        made->setToolButtonStyle(Qt::ToolButtonTextOnly);
        made->setAutoRaise(true);
        made->setFixedWidth(30);
        if (font.button == FontChoice::Button::Own) {
            QFont italic = made->font();
            italic.setItalic(true);
            italic.setBold(true);
            made->setFont(italic);
        }
        made->setCheckable(true);
        // The button ids are the FontChoice::Button values, so idClicked hands the enum straight
        // back in the handler below.
        m_fontButtons->addButton(made, int(font.button));
        ToolBar1->addWidget(made);
    }
    // Normal starts checked. setChecked does not emit idClicked, so ApplyFontChoice does not run
    // here.
    m_fontButtons->button(int(FontChoice::Button::Normal))->setChecked(true);
    connect(m_fontButtons, &QButtonGroup::idClicked, this, [this](int id) {
        m_fontButton = FontChoice::Button(id);
        ApplyFontChoice();
    });
    FontComboBox = named<QComboBox>(ToolBar1, "FontComboBox");
    FontComboBox->addItems(FontChoice::familyNames(QFontDatabase::families()));
    FontComboBox->setFixedWidth(170);
    FontComboBox->setProperty(ContextHelp::PropertyName, HelpContext);
    ToolBar1->addWidget(FontComboBox);
    // activated fires only on the user's choice, not when the box is filled or set from code, so
    // FontComboBoxChange runs only for a real pick.
    connect(FontComboBox, &QComboBox::activated, this, &TTavoComposeForm::FontComboBoxChange);

    // The gap before the Exit button takes the rest of the bar, so that the button sits at its
    // right end.
    auto* gap = named<QWidget>(ToolBar1, "ToolButton22");
    gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ToolBar1->addWidget(gap);
    button("ToolButton19", "close", [this] { frameWindow()->close(); });
    ToolBar1->setProperty(ContextHelp::PropertyName, HelpContext);
}

void TTavoComposeForm::buildToolBar2()
{
    ToolBar2 = named<QToolBar>(this, "ToolBar2");
    // The second bar lies directly under the first, at y = 30.
    ToolBar2->setGeometry(0, ToolBarHeight, ClientSize.width(), ToolBarHeight);
    ToolBar2->setIconSize(QSize(20, 20));
    ToolBar2->setProperty(ContextHelp::PropertyName, HelpContext);
    const auto button = [this](const char* name, const char* iconName, auto handler) {
        return addButton(ToolBar2, name, iconName, this, handler);
    };
    button("ToolButton29", "spell-all", &TTavoComposeForm::ToolButton29Click)
        ->setProperty(ContextHelp::PropertyName, SpellHelpContext);
    button("ToolButton20", "zoom-spell", &TTavoComposeForm::ToolButton20Click)
        ->setProperty(ContextHelp::PropertyName, SpellHelpContext);

    SpellOptionMenu = new QMenu(this);
    SpellOptionMenu->setObjectName(QStringLiteral("SpellOptionMenu"));
    SpellOptionMenu->setToolTipsVisible(true);
    auto* scope = new QActionGroup(SpellOptionMenu);
    // ExclusiveOptional lets at most one of All, Questions and Answers be checked. Clicking the
    // checked one unchecks it and leaves none checked.
    scope->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    const auto item = [this](const char* name) {
        auto* action = SpellOptionMenu->addAction(QString());
        action->setObjectName(QLatin1String(name));
        action->setCheckable(true);
        return action;
    };
    All1 = item("All1");
    Questions1 = item("Questions1");
    Answers1 = item("Answers1");
    for (QAction* action : {All1, Questions1, Answers1})
        scope->addAction(action);
    All1->setChecked(true);
    // triggered fires for each of the three actions in the group, and All1Click receives the
    // action that was triggered.
    connect(scope, &QActionGroup::triggered, this, &TTavoComposeForm::All1Click);
    SpellOptionMenu->addSeparator()->setObjectName(QStringLiteral("N1"));
    // Hint1 is outside the scope group, so it toggles on its own; it starts checked.
    Hint1 = item("Hint1");
    Hint1->setChecked(true);
    auto* options = named<QToolButton>(ToolBar2, "ToolButton30");
    options->setIcon(icon("spell-options"));
    options->setAutoRaise(true);
    options->setMenu(SpellOptionMenu);
    // InstantPopup opens the menu on any press; the button has no click handler of its own.
    options->setPopupMode(QToolButton::InstantPopup);
    ToolBar2->addWidget(options);

    ToolButton25 = button("ToolButton25", "zoom-html", &TTavoComposeForm::ToolButton25Click);
    // ToolButton25 and ToolButton26 are checkable, and refreshButtonHints picks their hints by
    // checked state.
    ToolButton25->setCheckable(true);
    ToolButton25->setProperty(ContextHelp::PropertyName, SpellHelpContext);
    SpellLanguageComboBox1 = new TSpellLanguageComboBox(m_context.spellLanguages, ToolBar2);
    SpellLanguageComboBox1->setProperty(ContextHelp::PropertyName, SpellHelpContext);
    ToolBar2->addWidget(SpellLanguageComboBox1);
    ToolBar2->addSeparator();
    button("ZoomToolButton", "zoom", &TTavoComposeForm::ZoomToolButtonClick);
    button("ToolButton5", "copy-question", &TTavoComposeForm::ToolButton5Click);
    button("ToolButton18", "paste-question", &TTavoComposeForm::ToolButton18Click);
    ToolButton21 = button("ToolButton21", "zoom-undo", &TTavoComposeForm::ToolButton21Click);
    ToolButton21->setEnabled(false);
    ToolButton26 = button("ToolButton26", "html", &TTavoComposeForm::ToolButton26Click);
    ToolButton26->setCheckable(true);
    ToolButton26->setEnabled(false);
    ToolBar2->addSeparator();
    button("deleteButton", "delete-question", [this] { m_editing->DeleteQuestion(); });
    button("insertButton", "insert-question", [this] { m_editing->InsertQuestion(); });
    StaticText1 = named<QLabel>(ToolBar2, "StaticText1");
    // Expanding lets the count label take whatever width is left at the end of the bar.
    StaticText1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The bar puts a widget that does not fit into its overflow menu, out of sight: the count
    // takes the room left, however long its number grows.
    StaticText1->setMinimumWidth(1);
    StaticText1->setFrameShape(QFrame::StyledPanel);
    StaticText1->setFrameShadow(QFrame::Sunken);
    ToolBar2->addWidget(StaticText1);
}

void TTavoComposeForm::buildHeader()
{
    // top = 2 * 30 + 8 = 68, eight pixels under the second tool bar. The author row is 28 pixels
    // lower, at 96.
    const int top = 2 * ToolBarHeight + 8;
    auto* titleLabel = named<QLabel>(this, "TitelLabel");
    titleLabel->setGeometry(LabelX, top, FieldX - LabelX - 4, RowHeight);
    TitelEdit = named<QLineEdit>(this, "TitelEdit");
    // The field runs from FieldX to 8 pixels short of the form's right edge.
    TitelEdit->setGeometry(FieldX, top, ClientSize.width() - FieldX - 8, RowHeight);
    QFont bold = font();
    bold.setBold(true);
    TitelEdit->setFont(bold);
    titleLabel->setBuddy(TitelEdit);

    auto* authorLabel = named<QLabel>(this, "AutorLabel");
    authorLabel->setGeometry(LabelX, top + 28, FieldX - LabelX - 4, RowHeight);
    AutorEdit = named<QLineEdit>(this, "AutorEdit");
    AutorEdit->setGeometry(FieldX, top + 28, ClientSize.width() - FieldX - 8, RowHeight);
    AutorEdit->setFont(bold);
    QPalette navy = AutorEdit->palette();
    navy.setColor(QPalette::Text, QColor(0, 0, 128));
    AutorEdit->setPalette(navy);
    authorLabel->setBuddy(AutorEdit);

    auto* rule = named<QFrame>(this, "Bevel1");
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    // The rule sits at 68 + 56 = 124, between the header and the question block at 132.
    rule->setGeometry(LabelX, top + 56, ClientSize.width() - 2 * LabelX, 4);
    for (QWidget* header : {static_cast<QWidget*>(this), static_cast<QWidget*>(TitelEdit),
                            static_cast<QWidget*>(AutorEdit)})
        header->setProperty(ContextHelp::PropertyName, HelpContext);
}

void TTavoComposeForm::buildQuestion()
{
    // top = 60 + 72 = 132. The answers start 38 lower, at 170, with rows 26 apart: 170, 196, 222
    // and 248.
    const int top = 2 * ToolBarHeight + 72;
    auto* questionLabel = named<QLabel>(this, "Frage");
    questionLabel->setGeometry(LabelX, top, FieldX - LabelX - 4, RowHeight);
    FrageEdit = named<QLineEdit>(this, "FrageEdit");
    FrageEdit->setGeometry(FieldX, top, QuestionFieldWidth, RowHeight);
    questionLabel->setBuddy(FrageEdit);

    const int answersTop = top + 38;
    const char* answerNames[] = {"AntwortAEdit", "AntwortBEdit", "AntwortCEdit", "AntwortDEdit"};
    for (int answer = 0; answer < 4; ++answer) {
        m_answerEdits[answer] = named<QLineEdit>(this, answerNames[answer]);
        m_answerEdits[answer]->setGeometry(FieldX, answersTop + 26 * answer, QuestionFieldWidth,
                                           RowHeight);
    }
    auto* answersLabel = new VerticalLabel(this);
    answersLabel->setObjectName(QStringLiteral("AntwortenLabel"));
    // Height 26 * 3 + 22 = 100 spans from the first answer's top (170) to the last answer's bottom
    // (248 + 22 = 270).
    answersLabel->setGeometry(FieldX - 24, answersTop, 20, 26 * 3 + RowHeight);

    // groupX = 104 + 440 + 12 = 556, twelve pixels right of the answer fields.
    const int groupX = FieldX + QuestionFieldWidth + 12;
    auto* answerLabel = named<QLabel>(this, "AntwortLabel");
    answerLabel->setGeometry(groupX + 4, top, 100, RowHeight);
    auto* group = named<QGroupBox>(this, "GroupBox1");
    // The group starts at 150 and is 4 * 26 + 50 = 154 high, enough for four marks and the radio
    // button.
    group->setGeometry(groupX, answersTop - 20, ClientSize.width() - groupX - 8, 4 * 26 + 50);
    const char* markNames[] = {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"};
    const char* markCaptions[] = {"&A", "&B", "&C", "&D"};
    for (int answer = 0; answer < 4; ++answer) {
        m_answerMarks[answer] = named<QCheckBox>(group, markNames[answer]);
        m_answerMarks[answer]->setText(QLatin1String(markCaptions[answer]));
        m_answerMarks[answer]->setGeometry(10, 20 + 26 * answer, 60, RowHeight);
        // All four marks share one handler, which is not told which box was clicked.
        connect(m_answerMarks[answer], &QCheckBox::clicked, this,
                &TTavoComposeForm::CheckBox1Click);
    }
    RadioButton5 = named<QRadioButton>(group, "RadioButton5");
    // An auto-exclusive radio button cannot be unchecked by clicking it. With exclusivity off,
    // "&not" toggles like the check boxes beside it.
    RadioButton5->setAutoExclusive(false);
    // Checked at start, matching QuestionRecord's default of notMultipleChoice = true.
    RadioButton5->setChecked(true);
    // y = 20 + 26 * 4 = 124, under the fourth mark.
    RadioButton5->move(10, 20 + 26 * 4);
    connect(RadioButton5, &QRadioButton::clicked, this, &TTavoComposeForm::RadioButton5Click);
    // The "Multiple" label is only created here; refreshTexts finds it by name and places it
    // beside RadioButton5.
    named<QLabel>(group, "Multiple");

    Reihenfolge = named<QCheckBox>(this, "Reihenfolge");
    connect(Reihenfolge, &QCheckBox::clicked, this, &TTavoComposeForm::workOnScreen);
    // The order box sits under the last answer, at 170 + 104 + 2 = 276.
    Reihenfolge->setGeometry(FieldX, answersTop + 26 * 4 + 2, QuestionFieldWidth, RowHeight);

    // The question and the four answers share FieldHelpContext.
    for (QLineEdit* field : fontFields())
        field->setProperty(ContextHelp::PropertyName, FieldHelpContext);
}

void TTavoComposeForm::buildFooter()
{
    // top = 60 + 72 + 38 + 130 + 8 = 308, so the three rows lie at 308, 338 and 368.
    const int top = 2 * ToolBarHeight + 72 + 38 + 26 * 5 + 8;
    const struct {
        const char* label;
        const char* field;
        // A pointer to member lets one loop store each field it makes into its own member.
        QLineEdit* TTavoComposeForm::*member;
    } rows[] = {
        {"AntwortText", "RichtigtxtEdit", &TTavoComposeForm::RichtigtxtEdit},
        {"TipLabel", "TipEdit", &TTavoComposeForm::TipEdit},
        {"ErklaerungLabel", "ErklaerungEdit", &TTavoComposeForm::ErklaerungEdit},
    };
    int y = top;
    for (const auto& row : rows) {
        auto* label = named<QLabel>(this, row.label);
        label->setGeometry(LabelX, y, FieldX - LabelX - 4, RowHeight);
        QLineEdit* field = named<QLineEdit>(this, row.field);
        field->setGeometry(FieldX, y, QuestionFieldWidth, RowHeight);
        label->setBuddy(field);
        // The field is stored through the pointer to member, so the rest of the form reaches it by
        // its member name.
        this->*row.member = field;
        y += 30;
    }
    // The explanation file field gets its own help context; the other two footer fields keep none
    // of their own.
    ErklaerungEdit->setProperty(ContextHelp::PropertyName, ExplanationHelpContext);

    const int boxX = FieldX + QuestionFieldWidth + 12;
    auto* numberLabel = named<QLabel>(this, "FrageNo");
    numberLabel->setGeometry(boxX + 4, top - 4, 110, RowHeight);
    auto* last = named<QToolButton>(this, "SpeedButton1");
    last->setArrowType(Qt::UpArrow);
    last->setGeometry(boxX, top + 18, 90, 16);
    SpinEdit1 = named<QSpinBox>(this, "SpinEdit1");
    // 1 is the lowest number the box takes, so it cannot show question 0.
    SpinEdit1->setRange(1, ComposerEditing::LastQuestionNumber);
    // A number typed digit by digit is taken whole, on Return, on leaving the box or with its
    // arrows: each digit taken alone would go to its own question and move the focus on.
    SpinEdit1->setKeyboardTracking(false);
    SpinEdit1->setGeometry(boxX, top + 36, 90, 26);
    SpinEdit1->setProperty(ContextHelp::PropertyName, HelpContext);
    numberLabel->setBuddy(SpinEdit1);
    auto* first = named<QToolButton>(this, "SpeedButton2");
    first->setArrowType(Qt::DownArrow);
    first->setGeometry(boxX, top + 64, 90, 16);
    connect(last, &QToolButton::clicked, this,
            [this] { setQuestionNumber(m_editing->document().QuestionCount()); });
    connect(first, &QToolButton::clicked, this, [this] { setQuestionNumber(1); });
    // valueChanged also fires when the value is set from code, not only after typing or the
    // arrows.
    connect(SpinEdit1, &QSpinBox::valueChanged, this, &TTavoComposeForm::SpinEdit1Change);
}

std::array<QLineEdit*, 5> TTavoComposeForm::fontFields() const
{
    // Question first, then answers A to D, so fontFieldIndex gives 0 for the question and 1 to 4
    // for the answers.
    return {FrageEdit, m_answerEdits[0], m_answerEdits[1], m_answerEdits[2], m_answerEdits[3]};
}

std::array<QLineEdit*, 10> TTavoComposeForm::entryFields() const
{
    // All ten text fields in screen order, from the title down to the explanation file.
    return {TitelEdit,        AutorEdit,        FrageEdit,      m_answerEdits[0], m_answerEdits[1],
            m_answerEdits[2], m_answerEdits[3], RichtigtxtEdit, TipEdit,          ErklaerungEdit};
}

int TTavoComposeForm::fontFieldIndex(const QObject* field) const
{
    const auto fields = fontFields();
    const auto found = std::find(fields.begin(), fields.end(), field);
    // -1 for any object that is not one of the five font fields.
    return found == fields.end() ? -1 : int(found - fields.begin());
}
