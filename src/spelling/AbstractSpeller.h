#pragma once

#include <QString>
#include <QStringList>

// The engine's verdict on one word.
enum TSpellResult {
    srNoErrors,
    srUnknownInputWord,
    srReturningChangeAlways,
    srReturningChangeOnce,
    srInvalidHyphenation,
    srErrorCapitalization,
    srWordConsideredAbbreviation,
    srHyphChangesSpelling,
    srNoMoreSuggestions,
    srMoreInfoThanBufferCouldHold,
    srNoSentenceStartCap,
    srRepeatWord,
    srExtraSpaces,
    srMissingSpace,
    srInitialNumeral,
};

// Why an engine could not answer; the checker turns it into the user's message.
enum class SpellFailure {
    None,
    NotInstalled,      // the language's dictionary files are gone
    DamagedDictionary, // the files are there but are no dictionary
    EngineNotStarted,  // the spelling program could not be started
    EngineStopped,     // the spelling program ended in the middle of a check
    EngineTimedOut,    // the spelling program did not answer in time
};

struct SpellAnswer {
    TSpellResult result = srNoErrors;
    QStringList suggestions;
};

// One spelling engine for one language. The rest of the program asks through this class only, so
// it never knows which engine answers. An engine that failed stays failed: every later answer is
// a failure too, so a check ends instead of asking a broken engine again.
class TAbstractSpeller {
public:
    virtual ~TAbstractSpeller() = default;

    // Words longer than this are reported as unknown without asking the engine: neither engine
    // takes longer words, and guessing suggestions for them could take minutes.
    static constexpr int MaxWordLength = 100;

    // The verdict on `word`, or srNoErrors with failure() set when the engine cannot answer.
    virtual SpellAnswer check(const QString& word) = 0;
    // Words that will be asked about soon: an engine behind a pipe asks for all of them at once
    // rather than waiting for each answer in turn.
    virtual void prepare(const QStringList& words) { Q_UNUSED(words); }
    // Puts `word` into the user dictionary, for this run and the next ones.
    virtual bool addWord(const QString& word) = 0;

    SpellFailure failure() const { return m_failure; }
    // The file or program that failed, for the message.
    const QString& failureSubject() const { return m_failureSubject; }

protected:
    void fail(SpellFailure failure, const QString& subject)
    {
        m_failure = failure;
        m_failureSubject = subject;
    }

private:
    SpellFailure m_failure = SpellFailure::None;
    QString m_failureSubject;
};
