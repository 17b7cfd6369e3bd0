// The composer's tools: font choice and title marks, the HTML formatting button, undo, zoom,
// the keys of its fields, the correct-answer marks, copy and paste, and closing.
#include "composer/HtmlFormatting.h"
#include "composer/ZoomPort.h"
#include "composer/forms/TavoComposeForm.h"
#include "platform/Ansi.h"
#include "platform/SettingsList.h"
#include "platform/forms/SymbolTyping.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <limits>

void TTavoComposeForm::connectFields()
{
    for (QLineEdit* field : entryFields()) {
        // A line of a questionnaire has no length limit; an edit's own limit would cut it.
        field->setMaxLength(std::numeric_limits<int>::max());
        field->installEventFilter(this);
        connect(field, &QLineEdit::textEdited, this, &TTavoComposeForm::workOnScreen);
        connect(field, &QLineEdit::textChanged, this, [this, field] {
            if (field == TitelEdit)
                TitelEditChange();
            if (field->hasFocus())
                fieldEntered(field);
        });
    }
    const auto fields = fontFields();
    for (int index = 0; index < int(fields.size()); ++index)
        SymbolTyping::attach(fields[index],
                             [this, index] { return m_encodings[index].isSymbol(); });
    for (QWidget* numberKeys :
         {static_cast<QWidget*>(SpinEdit1), static_cast<QWidget*>(RadioButton5),
          static_cast<QWidget*>(m_answerMarks[0]), static_cast<QWidget*>(m_answerMarks[1]),
          static_cast<QWidget*>(m_answerMarks[2]), static_cast<QWidget*>(m_answerMarks[3])})
        numberKeys->installEventFilter(this);
}

bool TTavoComposeForm::eventFilter(QObject* watched, QEvent* event)
{
    const auto fields = entryFields();
    const bool entryField = std::find(fields.begin(), fields.end(), watched) != fields.end();
    if (entryField && event->type() == QEvent::FocusIn) {
        fieldEntered(static_cast<QLineEdit*>(watched));
    } else if (entryField && event->type() == QEvent::FocusOut) {
        // A menu, a box or another window taking the keyboard for a while leaves the field
        // focused as far as the composer is concerned.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            fieldLeft();
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (entryField && watched != TitelEdit && watched != AutorEdit)
            return FrageEditKeyDown(key->key()) || QWidget::eventFilter(watched, event);
        if (!entryField && key->modifiers() == Qt::NoModifier) {
            // The arrow keys step the number box as its arrows do.
            const int step = key->key() == Qt::Key_Up ? 1 : key->key() == Qt::Key_Down ? -1 : 0;
            if (watched == SpinEdit1 && step != 0)
                SpinEdit1->stepBy(step);
            else if (!SpinEdit1KeyDown(key->key()))
                return QWidget::eventFilter(watched, event);
            // Going to a question focuses its question field; keys that step through the
            // questions leave the focus where they are pressed, so that the next press steps on.
            static_cast<QWidget*>(watched)->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Font choice.

void TTavoComposeForm::setFieldFont(int index, const FontChoice::FieldFont& font)
{
    QLineEdit* field = fontFields()[index];
    const QByteArray bytes = m_encodings[index].toBytes(field->text());
    m_fieldFonts[index] = font.name;
    m_encodings[index] = FieldEncoding::forFont(font.name);
    // The Symbol font's letters show as the Greek characters they stand for, in the normal font:
    // the font itself draws no Greek for those characters where it is installed at all.
    if (font.isNormal() || m_encodings[index].isSymbol()) {
        field->setFont(QFont());
    } else {
        QFont special = field->font();
        special.setFamilies({font.name});
        field->setFont(special);
    }
    // Right to left reading keeps the field's alignment.
    field->setLayoutDirection(font.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    field->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    const QString shown = m_encodings[index].toText(bytes);
    if (shown != field->text())
        field->setText(shown);
}

QString TTavoComposeForm::fieldFontName(const QLineEdit* field) const
{
    const int index = fontFieldIndex(field);
    if (index < 0 || m_fieldFonts[index].isEmpty())
        return QString::fromLatin1(TQuestionnaire::NormalFontName);
    return m_fieldFonts[index];
}

void TTavoComposeForm::ApplyFontChoice()
{
    const FontChoice::Fonts fonts = FontChoice::fontsFor(m_fontButton, m_ownFont, m_titleMarks);
    setFieldFont(0, fonts.question);
    for (int answer = 1; answer <= 4; ++answer)
        setFieldFont(answer, fonts.answers);
    m_editing->SetFontName(Ansi::fromUnicode(fonts.fontLine));
}

void TTavoComposeForm::chooseFont(const QByteArray& fontName)
{
    const QString name = Ansi::toUnicode(fontName);
    m_fontButton = FontChoice::buttonFor(name);
    if (m_fontButton == FontChoice::Button::Own) {
        setOwnFont(name);
        showOwnFontInBox(name);
    }
    m_fontButtons->button(int(m_fontButton))->setChecked(true);
    ApplyFontChoice();
}

void TTavoComposeForm::applyFontChoiceAgain()
{
    ApplyFontChoice();
}

// The own font is the program's, not the window's: the one chosen last, in whichever composer,
// is the one the next window and the next start find in the settings.
void TTavoComposeForm::setOwnFont(const QString& name)
{
    m_ownFont = name;
    m_context.settings.setLine(SettingsList::OwnFont, name);
}

void TTavoComposeForm::showOwnFontInBox(const QString& name)
{
    const QSignalBlocker quiet(FontComboBox);
    FontComboBox->setCurrentIndex(name.isEmpty() ? -1 : FontComboBox->findText(name));
    FontComboBox->setPlaceholderText(name);
}

void TTavoComposeForm::FontComboBoxChange()
{
    setOwnFont(FontComboBox->currentText());
    if (m_fontButton == FontChoice::Button::Own)
        ApplyFontChoice();
}

void TTavoComposeForm::updateTitleMarks()
{
    const TQuestionnaire::Marks marks = TQuestionnaire::TitleMarks(titleOnScreen());
    if (marks == m_titleMarks)
        return;
    m_titleMarks = marks;
    ApplyFontChoice();
}

void TTavoComposeForm::TitelEditChange()
{
    if (m_showingTitle)
        return;
    if (!m_editing->isOpening())
        updateTitleMarks();
    SaveButton->setEnabled(true);
    ToolButton21->setEnabled(TitelEdit->isUndoAvailable());
}

// Entering and leaving fields: the HTML formatting and Undo buttons follow the focused field.

void TTavoComposeForm::fieldEntered(QLineEdit* field)
{
    if (fontFieldIndex(field) >= 0)
        FrageEditEnter(field);
    ToolButton21->setEnabled(field->isUndoAvailable());
}

void TTavoComposeForm::fieldLeft()
{
    FrageEditExit();
    ToolButton21->setEnabled(false);
}

void TTavoComposeForm::FrageEditEnter(QLineEdit* field)
{
    showHtmlButton(HtmlFormatting::beginsWithMarker(field->text()), true);
}

void TTavoComposeForm::FrageEditExit()
{
    showHtmlButton(false, false);
}

void TTavoComposeForm::showHtmlButton(bool down, bool enabled)
{
    ToolButton26->setChecked(down);
    ToolButton26->setEnabled(enabled);
    refreshButtonHints();
}

QLineEdit* TTavoComposeForm::focusedEntryField() const
{
    const auto fields = entryFields();
    QWidget* focused = focusWidget();
    const auto found = std::find(fields.begin(), fields.end(), focused);
    return found == fields.end() ? nullptr : *found;
}

QLineEdit* TTavoComposeForm::focusedFontField() const
{
    QLineEdit* field = focusedEntryField();
    return fontFieldIndex(field) >= 0 ? field : nullptr;
}

void TTavoComposeForm::ToolButton26Click()
{
    QLineEdit* field = focusedFontField();
    if (!field)
        return;
    const std::optional<HtmlFormatting::Edit> edit = HtmlFormatting::afterClick(
        field->text(), field->cursorPosition(), ToolButton26->isChecked());
    if (edit) {
        field->setText(edit->text);
        field->setCursorPosition(edit->caret);
        workOnScreen();
    }
    refreshButtonHints();
}

void TTavoComposeForm::ToolButton21Click()
{
    if (QLineEdit* field = focusedEntryField()) {
        const QString before = field->text();
        field->undo();
        ToolButton21->setEnabled(field->isUndoAvailable());
        if (field->text() != before)
            workOnScreen();
    }
}

void TTavoComposeForm::ZoomToolButtonClick()
{
    QLineEdit* field = focusedEntryField();
    if (!field)
        return;
    const QString text =
        m_context.zoom.zoom(field->text(), fieldFontName(field), ToolButton26->isChecked());
    if (text == field->text())
        return;
    field->setText(text);
    workOnScreen();
}

// Keys.

bool TTavoComposeForm::FrageEditKeyDown(int key)
{
    switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        SpinEdit1->setFocus();
        return true;
    case Qt::Key_Up:
        setQuestionNumber(SpinEdit1->value() + 1);
        return true;
    case Qt::Key_Down:
        setQuestionNumber(SpinEdit1->value() - 1);
        return true;
    case Qt::Key_F2:
        ZoomToolButtonClick();
        return true;
    case Qt::Key_F3:
        ToolButton21Click();
        return true;
    case Qt::Key_F7:
        ToolButton20Click();
        return true;
    default:
        return false;
    }
}

bool TTavoComposeForm::SpinEdit1KeyDown(int key)
{
    switch (key) {
    case Qt::Key_PageUp:
        setQuestionNumber(SpinEdit1->value() + 1);
        return true;
    case Qt::Key_PageDown:
        setQuestionNumber(SpinEdit1->value() - 1);
        return true;
    case Qt::Key_Home:
        setQuestionNumber(1);
        return true;
    case Qt::Key_End:
        setQuestionNumber(m_editing->document().QuestionCount());
        return true;
    default:
        return false;
    }
}

void TTavoComposeForm::setQuestionNumber(int question)
{
    SpinEdit1->setValue(std::clamp(question, 1, ComposerEditing::LastQuestionNumber));
}

void TTavoComposeForm::SpinEdit1Change(int value)
{
    if (m_showingNumber)
        return;
    // The author may stay on a question that cannot be stored as it is; the box then shows it.
    if (!m_editing->GoToQuestion(value))
        showQuestionNumber(m_editing->currentQuestion());
}

// The correct-answer marks: "not" and the letters exclude each other.

void TTavoComposeForm::RadioButton5Click()
{
    for (QCheckBox* mark : m_answerMarks)
        mark->setChecked(false);
    RadioButton5->setChecked(true);
    FrageEdit->setFocus();
    workOnScreen();
}

void TTavoComposeForm::CheckBox1Click()
{
    RadioButton5->setChecked(false);
    FrageEdit->setFocus();
    workOnScreen();
}

// Copy and paste of the question on screen.

void TTavoComposeForm::ToolButton5Click()
{
    if (const std::optional<QString> text = m_editing->CopyQuestion())
        QGuiApplication::clipboard()->setText(*text);
}

void TTavoComposeForm::ToolButton18Click()
{
    if (m_editing->PasteQuestion(QGuiApplication::clipboard()->text()))
        workOnScreen();
}

// What the author changes on screen can be saved at once: Save takes the fields with it.
void TTavoComposeForm::workOnScreen()
{
    SaveButton->setEnabled(true);
}

void TTavoComposeForm::closeEvent(QCloseEvent* event)
{
    if (!m_editing->AskSaveChanges()) {
        event->ignore();
        return;
    }
    event->accept();
}
