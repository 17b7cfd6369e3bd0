#pragma once

#include "spelling/SpellCheckRun.h"
#include "spelling/SpellLanguage.h"
#include "spelling/SpellOptions.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <memory>

class InterfaceTexts;
class Prompter;
class QTextDocument;
class TAbstractSpeller;
class TSpellerDialog2;

// The spell-checking component that the composer, the zoom window and the rich text editor own:
// checks a plain or rich text control word by word in the language chosen for it, asks about each
// doubtful word in its dialog and makes the corrections in the control as one undo step when the
// check ends. Its texts are the spell checker texts of the interface language in force, which
// are its own English or German ones for the built-in languages and a language file's otherwise.
class TSpellChecker : public QObject {
    Q_OBJECT

public:
    // The user's word lists are kept in the program folder `programDir` unless CustomDict names
    // another folder.
    TSpellChecker(const InterfaceTexts& texts, Prompter& prompter, const QString& programDir,
                  QObject* parent = nullptr);
    ~TSpellChecker() override;

    // The entry of the language list to check in; none disables the checker.
    void setLanguage(const TSpellListObj* language);
    bool isEnabled() const { return m_enabled; }
    int Language() const { return m_language.lcid; }
    TSpellerType SpellerType() const { return m_language.type; }

    TSpellOptions Options = DefaultSpellOptions;
    bool HTMLSupport = false;
    // The folder of the user dictionaries, one word list per language.
    QString CustomDict;
    // The dialog's title, "%s" standing for the language's name; empty for the built-in one.
    QString Caption;
    QString FinishMessage;
    bool ShowFinishMessage = true;
    bool ModalDialog = false;

    // Checks a QPlainTextEdit or QTextEdit from the word at its selection's start to the
    // selection's end, or to the end of its text when nothing is selected. A modal check returns
    // when it has ended; otherwise the dialog stays open and the check goes on from its buttons.
    void SpellCheckControl(QWidget* control);

    TSpellerDialog2* dialog() const { return m_dialog.get(); }

signals:
    void OnMisspelling(int result, int position, int length);
    void OnChangeText(int position, int length, const QString& newWord);
    void OnFinished();
    void OnCancel();

private:
    // The engine of the language chosen, started the first time the language is checked.
    TAbstractSpeller* engine();
    void begin();
    void advance();
    void ask(const Misspelling& word);
    void answer(void (SpellCheckRun::*action)());
    void change(bool all);
    void add();
    void finish(bool cancelled);
    void applyCorrections();
    // Follows the changes of the checked control's text that the check does not make itself.
    void watch(QTextDocument* document);
    void textChangedBeside(int position, int removed, int added);
    void fail();
    QTextDocument* documentOf(QWidget* control) const;
    int selectionStart(QWidget* control) const;
    int selectionEnd(QWidget* control) const;
    TSpellerDialog2& ensureDialog();

    const InterfaceTexts& m_texts;
    Prompter& m_prompter;
    TSpellListObj m_language;
    bool m_enabled = false;
    QHash<QString, std::shared_ptr<TAbstractSpeller>> m_engines;
    std::unique_ptr<TSpellerDialog2> m_dialog;
    QPointer<QWidget> m_control;
    std::shared_ptr<TAbstractSpeller> m_speller;
    std::unique_ptr<SpellCheckRun> m_run;
    std::optional<Misspelling> m_asked;
    std::pair<SpellFailure, QString> m_failure;
    QMetaObject::Connection m_watch;
    bool m_correcting = false;
};
