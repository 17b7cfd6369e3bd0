// The composer's spell tools: the question on screen, the whole questionnaire, the spell option
// menu and the checker's HTML recognition.
#include "composer/forms/TavoComposeForm.h"
#include "spelling/forms/SpellChecker.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QToolButton>

// The fields of the memo's seven lines, in their order.
std::array<QLineEdit*, ComposerSpelling::MemoLineCount> TTavoComposeForm::spelledFields() const
{
    // Index i here is index i of m_spelledTexts and of the texts takeBack returns, which is how
    // corrected lines find their fields.
    return {FrageEdit,        m_answerEdits[0], m_answerEdits[1], m_answerEdits[2],
            m_answerEdits[3], RichtigtxtEdit,   TipEdit};
}

ComposerSpelling::Scope TTavoComposeForm::spellScope() const
{
    ComposerSpelling::Scope scope;
    // When neither Questions1 nor Answers1 is checked, the scope keeps its default texts value.
    if (Questions1->isChecked())
        scope.texts = ComposerSpelling::Scope::Texts::QuestionsOnly;
    else if (Answers1->isChecked())
        scope.texts = ComposerSpelling::Scope::Texts::AnswersOnly;
    scope.hintEtc = Hint1->isChecked();
    return scope;
}

void TTavoComposeForm::All1Click()
{
    // At least one of the three entries stays checked. Unchecking the only checked one checks All
    // again.
    if (!All1->isChecked() && !Questions1->isChecked() && !Answers1->isChecked())
        All1->setChecked(true);
}

void TTavoComposeForm::ToolButton20Click()
{
    checkQuestionOnScreen();
}

// False when the author cancelled the check.
bool TTavoComposeForm::checkQuestionOnScreen()
{
    // The field texts are kept before the memo is built, so takeBack can map the memo's lines back
    // to fields even when the scope leaves some of them out.
    const auto fields = spelledFields();
    for (int line = 0; line < ComposerSpelling::MemoLineCount; ++line)
        m_spelledTexts[line] = fields[line]->text();
    const QStringList lines = ComposerSpelling::memoLines(m_spelledTexts, spellScope());
    // Nothing to check counts as not cancelled, so a whole-questionnaire check goes on to the next
    // question.
    if (!ComposerSpelling::memoHasText(lines))
        return true;
    SpellMemo->setPlainText(lines.join(QLatin1Char('\n')));
    m_continueSpelling = true;
    SpellChecker1->SpellCheckControl(SpellMemo);
    // SpellChecker1Finished reads the memo, so the memo is cleared only after SpellCheckControl
    // has returned.
    SpellMemo->clear();
    return m_continueSpelling;
}

void TTavoComposeForm::SpellChecker1Finished()
{
    const QStringList lines = SpellMemo->toPlainText().split(QLatin1Char('\n'));
    const ComposerSpelling::Texts texts =
        ComposerSpelling::takeBack(m_spelledTexts, lines, spellScope());
    const auto fields = spelledFields();
    for (int line = 0; line < ComposerSpelling::MemoLineCount; ++line) {
        // Only a field whose text differs is set. An unchanged field keeps its undo history and
        // does not mark the screen as changed.
        if (fields[line]->text() != texts[line]) {
            fields[line]->setText(texts[line]);
            workOnScreen();
        }
    }
}

void TTavoComposeForm::ToolButton29Click()
{
    ComposerSpelling::WholeCheckSteps steps;
    steps.goToQuestion = [this](int question) {
        if (SpinEdit1->value() != question)
            setQuestionNumber(question);
        // The number box may stay on a question that cannot be stored. Comparing with
        // currentQuestion tells the whole check whether the move really happened.
        return m_editing->currentQuestion() == question;
    };
    steps.showFinishMessage = [this](bool show) {
        SpellChecker1->ShowFinishMessage = show;
    };
    steps.checkQuestionOnScreen = [this] {
        return checkQuestionOnScreen();
    };
    ComposerSpelling::checkWholeQuestionnaire(m_editing->document().QuestionCount(), steps);
}

void TTavoComposeForm::ToolButton25Click()
{
    SpellChecker1->HTMLSupport = ToolButton25->isChecked();
    refreshButtonHints();
}
