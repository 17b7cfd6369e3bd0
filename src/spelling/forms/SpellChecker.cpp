/*
 * Runs one spell check at a time over a QPlainTextEdit or QTextEdit. SpellCheckControl takes the
 * control's document, begin gets a cached engine for the chosen language and starts a
 * SpellCheckRun over the text and selection, and advance pulls the next doubtful word and hands it
 * to the dialog. The dialog's buttons come back as change, skip, add or cancel; each acts on the
 * run and calls advance again, until the run runs out of words and finish writes the collected
 * edits. m_run, m_asked and m_control hold the state of the current check, and applyCorrections is
 * the only step that writes to the document.
 */
#include "spelling/forms/SpellChecker.h"

#include "languages/InterfaceTexts.h"
#include "platform/Prompter.h"
#include "spelling/DocumentEdits.h"
#include "spelling/SpellMessages.h"
#include "spelling/SpellerFactory.h"
#include "spelling/forms/SpellerDialog2.h"

#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWindow>

TSpellChecker::TSpellChecker(const InterfaceTexts& texts, Prompter& prompter,
                             const QString& programDir, QObject* parent)
    : QObject(parent)
    , CustomDict(userDictionaryFolder(programDir))
    , m_texts(texts)
    , m_prompter(prompter)
{
}

TSpellChecker::~TSpellChecker() = default;

void TSpellChecker::setLanguage(const TSpellListObj* language)
{
    // Passing null only disables the checker; the previous m_language stays, so Language() and
    // SpellerType() still report the last entry.
    m_enabled = language != nullptr;
    if (language)
        m_language = *language;
}

QTextDocument* TSpellChecker::documentOf(QWidget* control) const
{
    // QPlainTextEdit does not derive from QTextEdit, so both casts are needed. Any other widget
    // yields null, which SpellCheckControl reports as not spellable.
    if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        return plain->document();
    if (auto* rich = qobject_cast<QTextEdit*>(control))
        return rich->document();
    return nullptr;
}

int TSpellChecker::selectionStart(QWidget* control) const
{
    if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        return plain->textCursor().selectionStart();
    // Reached for anything that is not a QPlainTextEdit. begin only runs on a control that
    // SpellCheckControl has already accepted.
    return qobject_cast<QTextEdit*>(control)->textCursor().selectionStart();
}

int TSpellChecker::selectionEnd(QWidget* control) const
{
    if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        return plain->textCursor().selectionEnd();
    return qobject_cast<QTextEdit*>(control)->textCursor().selectionEnd();
}

void TSpellChecker::SpellCheckControl(QWidget* control)
{
    // A disabled checker or a null control returns silently; only a widget without a text document
    // gets an error.
    if (!m_enabled || !control)
        return;
    QTextDocument* document = documentOf(control);
    if (!document) {
        m_prompter.showError(Prompter::ProgramCaption(),
                             SpellMessages::notSpellable(m_texts, control->objectName()));
        return;
    }
    // An empty document ends here without touching a check that is already open.
    if (document->isEmpty())
        return;
    // A check still waiting in its dialog ends with what it has corrected so far.
    if (m_run)
        applyCorrections();
    // m_control is a QPointer, so if the widget is destroyed while the dialog waits, later steps
    // see null instead of a dangling pointer.
    m_control = control;
    begin();
}

TAbstractSpeller* TSpellChecker::engine()
{
    // Engines are cached under engine type, flag and dictionary file joined with '|'. Two list
    // entries that differ only in name share one engine.
    const QString key = spellerTypeName(m_language.type) + QLatin1Char('|') + m_language.flag +
                        QLatin1Char('|') + m_language.dictionaryFile;
    auto found = m_engines.find(key);
    // A cached engine that has failed since it was stored is replaced by a fresh one rather than
    // reused.
    if (found == m_engines.end() || (*found)->failure() != SpellFailure::None) {
        std::shared_ptr<TAbstractSpeller> created = createSpeller(m_language, CustomDict);
        if (created->failure() != SpellFailure::None) {
            // Not kept: the next check tries again, after the user may have mended the cause.
            m_engines.remove(key);
            // m_failure keeps the kind and the subject so that fail() can word the error.
            m_failure = {created->failure(), created->failureSubject()};
            return nullptr;
        }
        // insert replaces any failed engine stored under the same key and returns an iterator to
        // the new entry.
        found = m_engines.insert(key, std::move(created));
    }
    // m_speller keeps its own reference, which advance uses for the failure subject when a run
    // fails.
    m_speller = *found;
    return m_speller.get();
}

void TSpellChecker::begin()
{
    TAbstractSpeller* speller = engine();
    if (!speller) {
        fail();
        return;
    }
    QTextDocument* document = documentOf(m_control);
    // Watching starts before the run, so an outside change to the text while the dialog waits
    // reaches textChangedBeside.
    watch(document);
    // The run works from what spellText returns and from the selection bounds at this moment. Its
    // corrections collect inside the run and reach the document only through applyCorrections.
    m_run = std::make_unique<SpellCheckRun>(
        spellText(*document), selectionStart(m_control), selectionEnd(m_control), *speller,
        SpellCheckRun::Settings{m_language.type, Options, HTMLSupport});
    advance();
}

void TSpellChecker::advance()
{
    if (!m_run)
        return;
    // An empty result means either the end of the range or an engine failure; failure() tells the
    // two apart.
    m_asked = m_run->next();
    if (m_asked) {
        // Listeners hear of each word before the dialog asks, with positions in the run's text.
        emit OnMisspelling(m_asked->result, m_asked->position, m_asked->length);
        ask(*m_asked);
        return;
    }
    if (m_run->failure() != SpellFailure::None) {
        m_failure = {m_run->failure(), m_speller->failureSubject()};
        fail();
        return;
    }
    // A run that ends normally closes the dialog and may show the finish message.
    finish(false);
}

TSpellerDialog2& TSpellChecker::ensureDialog()
{
    if (m_dialog)
        return *m_dialog;
    m_dialog = std::make_unique<TSpellerDialog2>();
    TSpellerDialog2* dialog = m_dialog.get();
    // The connections are made only when the dialog is first built; every later check reuses this
    // dialog and its connections.
    connect(dialog, &TSpellerDialog2::changeClicked, this, [this] { change(false); });
    connect(dialog, &TSpellerDialog2::changeAllClicked, this, [this] { change(true); });
    connect(dialog, &TSpellerDialog2::skipClicked, this, [this] { answer(&SpellCheckRun::skip); });
    connect(dialog, &TSpellerDialog2::skipAllClicked, this,
            [this] { answer(&SpellCheckRun::skipAll); });
    connect(dialog, &TSpellerDialog2::deleteClicked, this,
            [this] { answer(&SpellCheckRun::deleteRepeat); });
    connect(dialog, &TSpellerDialog2::addClicked, this, [this] { add(); });
    connect(dialog, &TSpellerDialog2::cancelClicked, this, [this] {
        emit OnCancel();
        finish(true);
    });
    connect(dialog, &TSpellerDialog2::deactivated, this, [this] {
        // The user went back to the text: what was corrected goes in now, and "Start" checks on
        // from wherever the cursor is then.
        applyCorrections();
        m_dialog->waitForStart();
    });
    connect(dialog, &TSpellerDialog2::startClicked, this, [this] {
        // If the control was deleted or emptied in the meantime, the check ends as finished
        // instead of starting again.
        if (m_control && !documentOf(m_control)->isEmpty())
            begin();
        else
            finish(false);
    });
    return *m_dialog;
}

void TSpellChecker::ask(const Misspelling& word)
{
    TSpellerDialog2& dialog = ensureDialog();
    dialog.applyTexts(m_texts);
    // Caption overrides the built-in title, and each "%s" in it becomes the language's name:
    // "Spelling: %s" turns into "Spelling: English".
    QString title = Caption.isEmpty() ? m_texts.spellText(20) : Caption;
    dialog.setWindowTitle(title.replace(QStringLiteral("%s"), m_language.name));
    // The dialog gets only the context window of the run's text, so the word's offset is measured
    // from the window. A word at 120 in a context starting at 100 is shown at offset 20.
    const SpellCheckRun::Context context = m_run->context();
    dialog.ask({SpellMessages::headline(m_texts, word.result),
                m_run->text().mid(context.position, context.length),
                word.position - context.position, word.length, word.suggestions,
                word.result == srRepeatWord, word.word});
    // During a modal check, the next questions arrive while exec() is still running; an open
    // non-modal dialog also just takes the new question.
    if (dialog.isVisible())
        return;
    if (ModalDialog) {
        dialog.setModal(true);
        // exec() blocks until finish calls done(), so SpellCheckControl returns only after the
        // whole modal check has ended.
        dialog.exec();
    } else {
        dialog.setModal(false);
        dialog.show();
        // The dialog stays open beside the checked control's window; when that window waits
        // modally (as the zoom window does), the dialog must belong to it to take input.
        if (m_control && m_control->window()->windowHandle() && dialog.windowHandle())
            dialog.windowHandle()->setTransientParent(m_control->window()->windowHandle());
        dialog.raise();
        dialog.activateWindow();
    }
}

void TSpellChecker::answer(void (SpellCheckRun::*action)())
{
    if (!m_run)
        return;
    ((*m_run).*action)();
    advance();
}

void TSpellChecker::change(bool all)
{
    if (!m_run || !m_asked)
        return;
    // An edited context wins over the suggestion. The whole context span is replaced with the
    // typed text, and Change All then acts like Change.
    if (m_dialog->contextEdited()) {
        const SpellCheckRun::Context context = m_run->context();
        const QString text = m_dialog->contextText();
        m_run->replaceContext(text);
        emit OnChangeText(context.position, context.length, text);
    } else {
        const QString replacement = m_dialog->replacement();
        if (all)
            m_run->changeAll(replacement);
        else
            m_run->change(replacement);
        // The reported span is the asked word's, in run-text positions. For Change All, only this
        // occurrence is reported.
        emit OnChangeText(m_asked->position, m_asked->length, replacement);
    }
    advance();
}

void TSpellChecker::add()
{
    if (!m_run || !m_asked)
        return;
    // A word that could not be added is reported, but the check still moves on as it does after a
    // skip.
    if (!m_run->add())
        m_prompter.showError(Prompter::ProgramCaption(),
                             SpellMessages::wordNotAdded(m_texts, m_asked->word));
    advance();
}

void TSpellChecker::applyCorrections()
{
    if (!m_run)
        return;
    // If the control is gone, the edits are dropped, but the run is still ended.
    if (QTextDocument* document = m_control ? documentOf(m_control) : nullptr) {
        // m_correcting keeps textChangedBeside from treating these edits as a change made by the
        // user.
        m_correcting = true;
        applyEdits(*document, m_run->edits());
        m_correcting = false;
    }
    m_run.reset();
}

void TSpellChecker::watch(QTextDocument* document)
{
    // Only one document connection is kept at a time; a new watch or finish drops the old one.
    disconnect(m_watch);
    if (document)
        m_watch = connect(document, &QTextDocument::contentsChange, this,
                          &TSpellChecker::textChangedBeside);
}

void TSpellChecker::textChangedBeside(int position, int removed, int added)
{
    // Changes made while no dialog is shown, or while the check writes its own edits, are ignored.
    if (m_correcting || !m_dialog || !m_dialog->isVisible())
        return;
    if (m_run) {
        // Changed while the dialog still asked: the corrections made so far go in around the
        // change, and the check cannot go on from positions that have moved.
        m_run->rebase(position, removed, added);
        // The run ends here, so Start later begins a new run from the cursor.
        applyCorrections();
    }
    m_dialog->showTextChanged(SpellMessages::textChanged(m_texts));
}

void TSpellChecker::finish(bool cancelled)
{
    applyCorrections();
    // A modal dialog leaves its exec() through done(); a non-modal one is only hidden and kept for
    // the next check.
    if (m_dialog && m_dialog->isVisible()) {
        if (m_dialog->isModal())
            m_dialog->done(QDialog::Accepted);
        else
            m_dialog->hide();
    }
    // Once the control and the watch are cleared, later document changes no longer reach this
    // checker.
    m_control.clear();
    disconnect(m_watch);
    emit OnFinished();
    // Cancelled and failed checks never show the finish message.
    if (!cancelled && ShowFinishMessage)
        m_prompter.message(Prompter::Kind::Information, m_texts.spellText(19), FinishMessage);
}

void TSpellChecker::fail()
{
    // The text stays as it was: the corrections of this check are dropped with it.
    m_run.reset();
    if (m_dialog)
        m_dialog->hide();
    // m_failure was filled by engine() or advance() before fail() was called.
    m_prompter.showError(
        Prompter::ProgramCaption(),
        SpellMessages::failure(m_texts, m_failure.first, m_language.name, m_failure.second));
    // Callers that check several texts in a row stop, as after "Ca&ncel", instead of meeting
    // the same failure for each.
    emit OnCancel();
    // finish then finds no run, so nothing is applied, and it closes the dialog.
    finish(true);
}
