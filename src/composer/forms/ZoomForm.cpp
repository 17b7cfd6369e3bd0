/*
 * A modal dialog for editing one field's text in a larger window. zoom() loads the text in its
 * field's font, runs the dialog, and returns the memo's text converted for the field by ZoomText
 * with the field's encoding. The text page has undo and redo, a spell check with optional HTML
 * recognition, and two buttons that replace the whole text with ToNumericReferences or
 * FromNumericReferences of it. The preview page, shown only for HTML fields, writes the text into
 * the temp folder and displays that file. m_encoding is set by each zoom() call and is used by the
 * close check, the preview and the final conversion.
 */
#include "composer/forms/ZoomForm.h"

#include "composer/ComposerSpelling.h"
#include "composer/NumericReferences.h"
#include "composer/ZoomText.h"
#include "languages/FileProblems.h"
#include "languages/InterfaceLanguage.h"
#include "languages/forms/WindowTexts.h"
#include "lesson/HtmlPage.h"
#include "platform/AtomicFile.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/forms/ContextHelp.h"
#include "platform/forms/LazyIcon.h"
#include "platform/forms/WindowPieces.h"
#include "spelling/SpellLanguageChoice.h"
#include "spelling/forms/SpellChecker.h"
#include "spelling/forms/SpellLanguageComboBox.h"
#include "spelling/forms/SpellerDialog2.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Serves both as the dialog's object name and as the key under which WindowTexts attaches the
// interface language.
const QString WindowClass = QStringLiteral("TZoomForm");
// TabSheet2Enter appends this name to m_tempDir with no separator between them.
const QString PreviewFileName = QStringLiteral("temp.html");

// The values are tab indices: TabSheet1 is added first (0) and TabSheet2 second (1).
enum Page { TextPage, PreviewPage };

} // namespace

TZoomForm::TZoomForm(InterfaceLanguage& language, Prompter& prompter,
                     const ProgramFolder& programFolder, SpellLanguageChoice& spellLanguages,
                     QWidget* parent)
    : QDialog(parent)
    , m_language(language)
    , m_prompter(prompter)
    , m_tempDir(programFolder.TempDir())
    , m_spellLanguages(spellLanguages)
{
    setObjectName(WindowClass);
    // No minimize button: a modal window out of sight would leave the program waiting unseen.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    setProperty(ContextHelp::PropertyName, HelpContext);
    setSizeGripEnabled(true);
    resize(586, 297);

    SpellChecker1 = new TSpellChecker(language.texts(), prompter, programFolder.ProgramDir(), this);
    SpellChecker1->setObjectName(QStringLiteral("SpellChecker1"));
    SpellChecker1->ModalDialog = false;
    SpellChecker1->ShowFinishMessage = true;

    buildControls();
    // Captured once, before any zoom() changes the family. Each zoom() starts again from it, so
    // one field's special font never carries over to the next field.
    m_normalFont = RxRichMemo->font();
    SpellLanguageComboBox1->drive(*SpellChecker1);

    WindowTexts::attach(this, WindowClass, language);
    applyTexts();
    // Tab captions, checker texts and the HTML hint follow a later change of interface language.
    connect(&language, &InterfaceLanguage::changed, this, &TZoomForm::applyTexts);
}

TZoomForm::~TZoomForm() = default;

QToolButton* TZoomForm::addToolButton(const char* objectName)
{
    QToolButton* button = WindowPieces::addToolButton(ToolBar1, objectName);
    // Buttons without focus leave the keyboard and caret in the memo, which ToolButton4Click
    // relies on when it checks from the caret or the selection.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void TZoomForm::buildControls()
{
    ZoomPageControl = new QTabWidget(this);
    ZoomPageControl->setObjectName(QStringLiteral("ZoomPageControl"));
    ZoomPageControl->setTabPosition(QTabWidget::South);
    ZoomPageControl->setDocumentMode(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ZoomPageControl);

    TabSheet1 = new QWidget(ZoomPageControl);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto* textLayout = new QVBoxLayout(TabSheet1);
    textLayout->setContentsMargins(0, 0, 0, 0);
    textLayout->setSpacing(0);
    ToolBar1 = new QToolBar(TabSheet1);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setIconSize(QSize(16, 16));
    textLayout->addWidget(ToolBar1);

    RxRichMemo = new QPlainTextEdit(TabSheet1);
    RxRichMemo->setObjectName(QStringLiteral("RxRichMemo"));
    RxRichMemo->installEventFilter(this);
    textLayout->addWidget(RxRichMemo);
    ZoomPageControl->addTab(TabSheet1, QString());

    ToolButton1 = addToolButton("ToolButton1");
    ToolButton1->setIcon(LazyIcon::fromFile(QStringLiteral(":/icons/zoom-undo.png")));
    ToolButton1->setEnabled(false);
    // The undo and redo buttons follow the memo's availability signals, so each is enabled only
    // while there is a step to take.
    connect(ToolButton1, &QToolButton::clicked, RxRichMemo, &QPlainTextEdit::undo);
    connect(RxRichMemo, &QPlainTextEdit::undoAvailable, ToolButton1, &QToolButton::setEnabled);
    ToolButton3 = addToolButton("ToolButton3");
    ToolButton3->setIcon(LazyIcon::fromFile(QStringLiteral(":/icons/zoom-redo.png")));
    ToolButton3->setEnabled(false);
    connect(ToolButton3, &QToolButton::clicked, RxRichMemo, &QPlainTextEdit::redo);
    connect(RxRichMemo, &QPlainTextEdit::redoAvailable, ToolButton3, &QToolButton::setEnabled);
    ToolBar1->addSeparator();

    ToolButton4 = addToolButton("ToolButton4");
    ToolButton4->setIcon(LazyIcon::fromFile(QStringLiteral(":/icons/zoom-spell.png")));
    connect(ToolButton4, &QToolButton::clicked, this, &TZoomForm::ToolButton4Click);
    ToolButton5 = addToolButton("ToolButton5");
    ToolButton5->setIcon(LazyIcon::fromFile(QStringLiteral(":/icons/zoom-html.png")));
    ToolButton5->setCheckable(true);
    // toggled passes the new down state straight to ToolButton5Click.
    connect(ToolButton5, &QToolButton::toggled, this, &TZoomForm::ToolButton5Click);
    SpellLanguageComboBox1 = new TSpellLanguageComboBox(m_spellLanguages, ToolBar1);
    SpellLanguageComboBox1->setFocusPolicy(Qt::NoFocus);
    ToolBar1->addWidget(SpellLanguageComboBox1);
    ToolBar1->addSeparator();

    SpeedButton1 = addToolButton("SpeedButton1");
    connect(SpeedButton1, &QToolButton::clicked, this, &TZoomForm::SpeedButton1Click);
    SpeedButton2 = addToolButton("SpeedButton2");
    connect(SpeedButton2, &QToolButton::clicked, this, &TZoomForm::SpeedButton2Click);
    // In a smaller type, so that the whole bar fits the window's width at start.
    QFont small = SpeedButton1->font();
    // For example, a 9-point button font becomes 7.65 points.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    SpeedButton1->setFont(small);
    SpeedButton2->setFont(small);

    TabSheet2 = new QWidget(ZoomPageControl);
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto* htmlLayout = new QVBoxLayout(TabSheet2);
    htmlLayout->setContentsMargins(0, 0, 0, 0);
    ZoomWebBrowser = new QTextBrowser(TabSheet2);
    ZoomWebBrowser->setObjectName(QStringLiteral("ZoomWebBrowser"));
    // The preview only shows the page; a link followed would leave it.
    ZoomWebBrowser->setOpenLinks(false);
    // Relative names in the preview, such as images next to the page, are looked up in the temp
    // folder.
    ZoomWebBrowser->setSearchPaths({m_tempDir});
    htmlLayout->addWidget(ZoomWebBrowser);
    ZoomPageControl->addTab(TabSheet2, QString());
    // The preview is written and shown again each time its tab is chosen, so it always reflects
    // the memo's current text.
    connect(ZoomPageControl, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == PreviewPage)
            TabSheet2Enter();
    });
}

void TZoomForm::applyTexts()
{
    const InterfaceTexts& texts = m_language.texts();
    ZoomPageControl->setTabText(TextPage,
                                texts.text(QStringLiteral("TZoomForm.TabSheet1.caption")));
    ZoomPageControl->setTabText(PreviewPage,
                                texts.text(QStringLiteral("TZoomForm.TabSheet2.caption")));
    SpellChecker1->FinishMessage =
        texts.text(QStringLiteral("TZoomForm.SpellChecker1.finishMessage"));
    SpellChecker1->Caption = texts.text(QStringLiteral("TZoomForm.SpellChecker1.dialogCaption"));
    updateHtmlRecognitionHint();
}

void TZoomForm::updateHtmlRecognitionHint()
{
    WindowTexts::setHint(ToolButton5,
                         m_language.texts().composerText(
                             ComposerSpelling::recognitionHintText(ToolButton5->isChecked())));
}

QString TZoomForm::zoom(const QString& text, const QString& fontName, bool htmlPage)
{
    m_encoding = FieldEncoding::forFont(fontName);
    // A Symbol field's text already shows its Greek letters, which the normal font draws.
    QFont font = m_normalFont;
    // An empty font name, or the Symbol font, keeps the normal font.
    if (!fontName.isEmpty() && !m_encoding.isSymbol())
        font.setFamily(fontName);
    RxRichMemo->setFont(font);
    RxRichMemo->setPlainText(text);
    // The author goes on writing where the field's text ends.
    RxRichMemo->moveCursor(QTextCursor::End);
    ZoomPageControl->setCurrentIndex(TextPage);
    // Outside HTML fields the author never sees the preview tab.
    ZoomPageControl->setTabVisible(PreviewPage, htmlPage);
    exec();
    // The dialog's result code is not used; the converted text comes back whichever way the dialog
    // was closed.
    const QString result = ZoomText::toFieldText(memoText(), m_encoding);
    // Clearing also drops the memo's undo history and the old preview before the next zoom().
    RxRichMemo->clear();
    ZoomWebBrowser->clear();
    return result;
}

void TZoomForm::done(int result)
{
    // accept, reject and the close box all end here. A false answer keeps the dialog open with the
    // text unchanged.
    if (!FormCloseQuery())
        return;
    // A check still asking in its dialog ends here, with what it has corrected so far.
    if (TSpellerDialog2* dialog = SpellChecker1->dialog(); dialog && dialog->isVisible())
        dialog->close();
    QDialog::done(result);
}

bool TZoomForm::FormCloseQuery()
{
    // If the text has a character the field's encoding cannot hold, the author is warned. Yes
    // closes the dialog anyway and No stays in it.
    if (ZoomText::fieldCanHold(memoText(), m_encoding))
        return true;
    m_prompter.questionBeep();
    return m_prompter.message(
               Prompter::Kind::Warning, Prompter::ProgramCaption(),
               m_language.texts().text(QStringLiteral("TZoomForm.UnicodeWarning.message")),
               Prompter::Button::Yes | Prompter::Button::No) == Prompter::Button::Yes;
}

void TZoomForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Each showing starts on the text page with the caret in the memo, whatever page was open last
    // time.
    ZoomPageControl->setCurrentIndex(TextPage);
    RxRichMemo->setFocus();
}

bool TZoomForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == RxRichMemo && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        // Return cannot start a new line in the memo: like F2, it closes the dialog with the text.
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_F2:
            accept();
            return true;
        case Qt::Key_F7:
            ToolButton4Click();
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QString TZoomForm::memoText() const
{
    // toRawText keeps paragraph breaks as QChar::ParagraphSeparator. Turning them into '\n' gives
    // the line breaks that ZoomText and the reference functions receive.
    QString text = RxRichMemo->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

void TZoomForm::replaceMemoText(const QString& text)
{
    // Replacing through a cursor keeps the change in the memo's undo history, so the undo button
    // can take a conversion back; setPlainText would clear that history.
    QTextCursor cursor(RxRichMemo->document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
}

void TZoomForm::ToolButton4Click()
{
    // Without a selection the whole text is checked, wherever the author left the caret (the
    // checker itself starts at the caret).
    if (!RxRichMemo->textCursor().hasSelection())
        RxRichMemo->moveCursor(QTextCursor::Start);
    SpellChecker1->SpellCheckControl(RxRichMemo);
}

void TZoomForm::ToolButton5Click(bool down)
{
    SpellChecker1->HTMLSupport = down;
    updateHtmlRecognitionHint();
}

void TZoomForm::SpeedButton1Click()
{
    replaceMemoText(ToNumericReferences(memoText()));
}

void TZoomForm::SpeedButton2Click()
{
    replaceMemoText(FromNumericReferences(memoText()));
}

void TZoomForm::TabSheet2Enter()
{
    const QString path = m_tempDir + PreviewFileName;
    FileResult result = ZoomText::writePreview(path, memoText(), m_encoding);
    QByteArray bytes;
    // The page is read back from the file just written, so the preview shows exactly what was
    // stored.
    if (result.ok())
        result = readWholeFile(path, bytes);
    if (!result.ok()) {
        // On a write or read failure the preview stays empty, and the message names the path
        // followed by the problem.
        ZoomWebBrowser->clear();
        m_prompter.showError(Prompter::ProgramCaption(),
                             path + QStringLiteral("\r\n") +
                                 FileProblems::describe(result, m_language.texts()));
        return;
    }
    // Read as the test window reads the HTML content of a field.
    ZoomWebBrowser->document()->setBaseUrl(QUrl::fromLocalFile(m_tempDir));
    ZoomWebBrowser->setHtml(HtmlPage::Decode(bytes, false));
}
