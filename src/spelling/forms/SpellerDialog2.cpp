/*
 * Builds the correction dialog's widgets in code and turns their clicks into signals; it never
 * touches the checked text. ask fills in a question: the headline, the context with the word
 * marked in bold red, the suggestions, and Change or Delete depending on whether the word is a
 * repeat. setAsking switches between asking and waiting for Start; while waiting, the question's
 * controls are disabled and Start and Cancel stay usable. m_showing separates the dialog's own
 * fills of the context box from the user's typing, which sets m_edited and shows Undo Edit.
 */
#include "spelling/forms/SpellerDialog2.h"

#include "languages/InterfaceTexts.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

TSpellerDialog2::TSpellerDialog2(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SpellerDialog2"));
    // Stays on top so the non-modal dialog is not hidden behind the text it checks.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(310, 262);

    const auto button = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        // No button becomes the default by taking the focus; only Change is made the default
        // below, so Enter means Change.
        b->setAutoDefault(false);
        return b;
    };
    m_infoMsg = new QLabel(this);
    m_infoMsg->setObjectName(QStringLiteral("InfoMsg"));
    QFont bold = m_infoMsg->font();
    bold.setBold(true);
    m_infoMsg->setFont(bold);
    m_infoMsg->setWordWrap(true);
    m_misspelling = new QTextEdit(this);
    m_misspelling->setObjectName(QStringLiteral("Misspelling"));
    m_misspelling->setAcceptRichText(false);
    m_misspelling->setFixedHeight(64);
    m_variantsLabel = new QLabel(this);
    m_variantsLabel->setObjectName(QStringLiteral("VariantsLabel"));
    m_variants = new QListWidget(this);
    m_variants->setObjectName(QStringLiteral("Variants"));
    // The label's mnemonic moves the focus to the suggestions list.
    m_variantsLabel->setBuddy(m_variants);
    m_change = button("ChangeButton");
    m_delete = button("DeleteButton");
    m_changeAll = button("ChangeAllButton");
    m_skip = button("SkipButton");
    m_skipAll = button("SkipAllButton");
    m_add = button("AddButton");
    m_cancel = button("CancelButton");
    m_undoEdit = button("UndoEditButton");
    m_start = button("StartButton");
    m_change->setDefault(true);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b :
         {m_change, m_delete, m_changeAll, m_skip, m_skipAll, m_add, m_undoEdit, m_start, m_cancel})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_infoMsg, 0, 0, 1, 2);
    layout->addWidget(m_misspelling, 1, 0, 1, 2);
    layout->addWidget(m_variantsLabel, 2, 0);
    layout->addWidget(m_variants, 3, 0);
    layout->addLayout(buttons, 2, 1, 2, 1);

    connect(m_change, &QPushButton::clicked, this, &TSpellerDialog2::changeClicked);
    // A double click acts like Change, which reads the item the click has just made current.
    connect(m_variants, &QListWidget::itemDoubleClicked, this, &TSpellerDialog2::changeClicked);
    connect(m_delete, &QPushButton::clicked, this, &TSpellerDialog2::deleteClicked);
    connect(m_changeAll, &QPushButton::clicked, this, &TSpellerDialog2::changeAllClicked);
    connect(m_skip, &QPushButton::clicked, this, &TSpellerDialog2::skipClicked);
    connect(m_skipAll, &QPushButton::clicked, this, &TSpellerDialog2::skipAllClicked);
    connect(m_add, &QPushButton::clicked, this, &TSpellerDialog2::addClicked);
    connect(m_cancel, &QPushButton::clicked, this, &TSpellerDialog2::cancelClicked);
    connect(m_start, &QPushButton::clicked, this, &TSpellerDialog2::startClicked);
    // Brings back the context as it was asked, which clears m_edited and hides the button again.
    connect(m_undoEdit, &QPushButton::clicked, this, [this] { showContext(); });
    connect(m_misspelling, &QTextEdit::textChanged, this, [this] {
        // setPlainText and the red marking in showContext also emit textChanged; m_showing keeps
        // them from counting as an edit.
        if (m_showing)
            return;
        m_edited = true;
        m_undoEdit->setVisible(true);
    });
    // Starts in asking mode, with Start hidden.
    setAsking(true);
}

void TSpellerDialog2::applyTexts(const InterfaceTexts& texts)
{
    m_variantsLabel->setText(texts.spellText(0));
    m_delete->setText(texts.spellText(1));
    m_change->setText(texts.spellText(2));
    m_changeAll->setText(texts.spellText(3));
    m_skip->setText(texts.spellText(4));
    m_skipAll->setText(texts.spellText(5));
    m_add->setText(texts.spellText(6));
    m_cancel->setText(texts.spellText(7));
    m_undoEdit->setText(texts.spellText(8));
    m_start->setText(texts.spellText(25));
}

void TSpellerDialog2::ask(const Question& question)
{
    m_question = question;
    m_infoMsg->setText(question.headline);
    m_variants->clear();
    m_variants->addItems(question.suggestions);
    // The first suggestion is preselected so Enter changes to it. With no suggestions,
    // replacement() falls back to the word.
    if (m_variants->count() > 0)
        m_variants->setCurrentRow(0);
    // For a repeated word, Delete takes Change's place and Change All and Add are disabled.
    m_change->setVisible(!question.repeated);
    m_delete->setVisible(question.repeated);
    m_changeAll->setEnabled(!question.repeated);
    m_add->setEnabled(!question.repeated);
    showContext();
    setAsking(true);
    // The keys go to the suggestions first: arrows choose, Enter changes.
    m_variants->setFocus();
}

void TSpellerDialog2::showContext()
{
    m_showing = true;
    m_misspelling->setPlainText(m_question.context);
    QTextCursor cursor(m_misspelling->document());
    // The first setPosition puts anchor and cursor at the word's start, and the second moves only
    // the cursor. Offset 20 and length 5 select characters 20 to 24.
    cursor.setPosition(m_question.wordOffset);
    cursor.setPosition(m_question.wordOffset + m_question.wordLength, QTextCursor::KeepAnchor);
    QTextCharFormat marked;
    marked.setForeground(Qt::red);
    marked.setFontWeight(QFont::Bold);
    cursor.mergeCharFormat(marked);
    m_showing = false;
    // Reset after the fill, since the fill itself leaves the context unedited.
    m_edited = false;
    m_undoEdit->setVisible(false);
}

void TSpellerDialog2::setAsking(bool asking)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_misspelling, m_variants, m_change, m_delete,
                                                      m_skip, m_skipAll, m_undoEdit})
        w->setEnabled(asking);
    // Change All and Add stay off for repeated words even while asking.
    m_changeAll->setEnabled(asking && !m_question.repeated);
    m_add->setEnabled(asking && !m_question.repeated);
    m_start->setVisible(!asking);
}

QString TSpellerDialog2::replacement() const
{
    const QListWidgetItem* item = m_variants->currentItem();
    // currentItem is null when the list is empty, for instance after showTextChanged cleared it.
    if (item)
        return item->text();
    return m_question.word;
}

QString TSpellerDialog2::contextText() const
{
    return m_misspelling->toPlainText();
}

void TSpellerDialog2::waitForStart()
{
    setAsking(false);
}

void TSpellerDialog2::showTextChanged(const QString& note)
{
    // The context is empty, so showContext empties the box, and the note goes only to the
    // headline.
    m_question = {note, {}, 0, 0, {}, false, {}};
    m_infoMsg->setText(note);
    m_variants->clear();
    showContext();
    setAsking(false);
}

bool TSpellerDialog2::event(QEvent* event)
{
    // Deactivation is reported only for a visible non-modal dialog that is still asking (Start
    // hidden). Losing the focus again while waiting for Start is ignored.
    if (event->type() == QEvent::WindowDeactivate && !isModal() && isVisible() &&
        !m_start->isVisible())
        emit deactivated();
    // The event is always passed on, so normal handling continues.
    return QDialog::event(event);
}

void TSpellerDialog2::reject()
{
    // Escape and the frame's close button cancel the check like "Ca&ncel".
    emit cancelClicked();
}
