// The composer window as the screen of its document: the fields in the bytes of the file, and the
// displays of file name, question number and count.
#include "composer/forms/TavoComposeForm.h"
#include "languages/InterfaceLanguage.h"
#include "platform/Ansi.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

// A text shown in a field begins at its beginning, however long it is.
void showFromStart(QLineEdit* field, const QString& text)
{
    // Setting the text moves the cursor to the end and clears the field's undo history; moving the
    // cursor back to 0 scrolls a long text so its beginning shows.
    field->setText(text);
    field->setCursorPosition(0);
}

} // namespace

QuestionRecord TTavoComposeForm::questionOnScreen() const
{
    QuestionRecord record;
    // Index 0 of m_encodings belongs to the question field and 1 to 4 to answers A to D, as in
    // fontFields(). The answer text, hint and explanation file have no special font and always go
    // through Ansi.
    record.question = m_encodings[0].toBytes(FrageEdit->text());
    for (int answer = 0; answer < 4; ++answer) {
        record.answers[answer] = m_encodings[answer + 1].toBytes(m_answerEdits[answer]->text());
        record.correct[answer] = m_answerMarks[answer]->isChecked();
    }
    record.notMultipleChoice = RadioButton5->isChecked();
    record.keepOrder = Reihenfolge->isChecked();
    record.answerText = Ansi::fromUnicode(RichtigtxtEdit->text());
    record.hint = Ansi::fromUnicode(TipEdit->text());
    record.explanationFile = Ansi::fromUnicode(ErklaerungEdit->text());
    return record;
}

bool TTavoComposeForm::canStoreQuestion() const
{
    const auto fields = fontFields();
    for (int index = 0; index < int(fields.size()); ++index) {
        // Each field is tested with the same encoding that questionOnScreen converts it with, so
        // this check and the conversion agree field by field.
        if (!m_encodings[index].canHold(fields[index]->text()))
            return false;
    }
    for (const QLineEdit* field : {RichtigtxtEdit, TipEdit, ErklaerungEdit}) {
        if (!Ansi::canEncodeAll(field->text()))
            return false;
    }
    return true;
}

void TTavoComposeForm::showQuestion(const QuestionRecord& record)
{
    // The bytes are read with the encoding each field has now, so they show right only if their
    // questionnaire's font choice has already been applied.
    showFromStart(FrageEdit, m_encodings[0].toText(record.question));
    for (int answer = 0; answer < 4; ++answer) {
        showFromStart(m_answerEdits[answer],
                      m_encodings[answer + 1].toText(record.answers[answer]));
        m_answerMarks[answer]->setChecked(record.correct[answer]);
    }
    RadioButton5->setChecked(record.notMultipleChoice);
    Reihenfolge->setChecked(record.keepOrder);
    showFromStart(RichtigtxtEdit, Ansi::toUnicode(record.answerText));
    showFromStart(TipEdit, Ansi::toUnicode(record.hint));
    showFromStart(ErklaerungEdit, Ansi::toUnicode(record.explanationFile));
}

QByteArray TTavoComposeForm::titleOnScreen() const
{
    return Ansi::fromUnicode(TitelEdit->text());
}

QByteArray TTavoComposeForm::authorOnScreen() const
{
    return Ansi::fromUnicode(AutorEdit->text());
}

bool TTavoComposeForm::canStoreHeader() const
{
    return Ansi::canEncodeAll(TitelEdit->text()) && Ansi::canEncodeAll(AutorEdit->text());
}

void TTavoComposeForm::showTitle(const QByteArray& title)
{
    // While the flag is set, TitelEditChange returns at once. A title shown by the document
    // therefore neither updates the title marks nor enables Save, as the author's typing would.
    m_showingTitle = true;
    showFromStart(TitelEdit, Ansi::toUnicode(title));
    m_showingTitle = false;
}

void TTavoComposeForm::showAuthor(const QByteArray& author)
{
    showFromStart(AutorEdit, Ansi::toUnicode(author));
}

void TTavoComposeForm::showFileName(const QString& fileName)
{
    m_fileName = fileName;
    refreshTexts();
}

void TTavoComposeForm::showQuestionNumber(int question)
{
    // While the flag is set, SpinEdit1Change returns at once. A number shown by the document is
    // not sent back to GoToQuestion, and the call SpinEdit1Change itself makes after a failed
    // GoToQuestion cannot start a loop.
    m_showingNumber = true;
    SpinEdit1->setValue(question);
    m_showingNumber = false;
}

void TTavoComposeForm::showQuestionCount(int count)
{
    m_questionCount = count;
    StaticText1->setText(m_context.language.slot(51) + QString::number(count));
}

void TTavoComposeForm::enableSave(bool enabled)
{
    SaveButton->setEnabled(enabled);
}

void TTavoComposeForm::focusTitle()
{
    TitelEdit->setFocus();
}

void TTavoComposeForm::focusQuestion()
{
    FrageEdit->setFocus();
}
