#pragma once

#include "spelling/AbstractSpeller.h"
#include "spelling/SpellOptions.h"
#include "spelling/SpellerType.h"
#include "spelling/WordScanner.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// A word the user is asked about.
struct Misspelling {
    int position = 0; // in the text as it is now
    int length = 0;
    QString word;
    TSpellResult result = srUnknownInputWord;
    QStringList suggestions;
};

// One change of the text: `length` characters at `position` became `text`. Positions are those of
// the text after the edits before it, so the edits apply one after the other.
struct TextEdit {
    int position = 0;
    int length = 0;
    QString text;
    bool operator==(const TextEdit&) const = default;
};

// One check of a text, word by word: from the start of the word at the selection's start to the
// selection's end, or to the end of the text when nothing is selected. It works on its own copy
// of the text and records each correction, so that the control is changed once, at the end, and
// stays as it was when the engine fails.
class SpellCheckRun {
public:
    struct Settings {
        TSpellerType type = sptMSOffice;
        TSpellOptions options = DefaultSpellOptions;
        bool htmlSupport = false;
    };

    SpellCheckRun(const QString& text, int selectionStart, int selectionEnd,
                  TAbstractSpeller& speller, const Settings& settings);

    // The next word to ask about, after applying the "Change A&ll" choices on the way; nothing at
    // the end of the range or when the engine failed (see failure()).
    std::optional<Misspelling> next();

    // The answers about the word next() gave.
    void change(const QString& replacement);
    void changeAll(const QString& replacement);
    void skip();
    void skipAll();
    // Puts the word into the user dictionary; false when that could not be stored.
    bool add();
    // Removes a repeated word with the space before it.
    void deleteRepeat();
    // Replaces what the dialog showed around the word (`context()`) by the user's edited text.
    void replaceContext(const QString& text);

    struct Context {
        int position = 0;
        int length = 0;
    };
    // The text shown around the current word: its paragraph, cut to some words either side.
    Context context() const;

    // The checked text was changed outside the check: `removed` characters at `position` of the
    // text as the check found it became `added` others. The recorded edits are carried over the
    // change, so that they apply to the changed text; an edit that touches the changed characters
    // is dropped with the ones after it, since they no longer read as the check saw them. The
    // run's own text keeps its old positions, so it cannot go on asking.
    void rebase(int position, int removed, int added);

    const QString& text() const { return m_text; }
    const QList<TextEdit>& edits() const { return m_edits; }
    SpellFailure failure() const { return m_speller.failure(); }

private:
    bool passes(const QString& word) const;
    void replace(int position, int length, const QString& text);
    bool periodAfter(int position, int length) const;
    // Writes `replacement` over the word at `position`; returns where the replacement ends.
    int correct(int position, int length, const QString& replacement);
    void remember(int position, int length);
    const WordScanner& scanner();
    // The engine's answer, asked once per word and check.
    SpellAnswer answerFor(const QString& word, int position);
    // Tells the engine the words ahead of `position` that it will be asked about.
    void prepareFrom(int position);

    QString m_text;
    // Made again after each change of the text.
    std::optional<WordScanner> m_scanner;
    TAbstractSpeller& m_speller;
    Settings m_settings;
    int m_position = 0;
    int m_end = 0;
    std::optional<Misspelling> m_current;
    WordScanner::Word m_previous;
    QHash<QString, QString> m_changeAll;
    QSet<QString> m_skipAll;
    QHash<QString, SpellAnswer> m_answers;
    int m_preparedUpTo = 0;
    QList<TextEdit> m_edits;
};
