#pragma once

#include "spelling/AbstractSpeller.h"
#include "spelling/DictionaryEncoding.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QProcess>
#include <QStringList>

#include <optional>

// The ISpell kind of engine (`sptISpell`): the ispell program, started once per language and
// asked through its pipe protocol in terse mode ("!"), where a word that is right gets no answer
// and "&" and "?" reject a word with suggestions, "#" without; the words ahead go many to a
// line, a single word on a line of its own. Every wait for the program has a
// time-out, so a program that hangs ends the check instead of the user's work.
class TISpeller final : public TAbstractSpeller {
public:
    struct Command {
        QString program;        // "ispell", or a full path
        QStringList arguments;  // the dictionary and its character-set options, without "-a"
        QString charset;        // the dictionary's character set
        QString userDictionary; // the personal word list the program reads and extends
        int timeoutMs = 5000;   // longest wait for any answer
    };

    explicit TISpeller(const Command& command);
    ~TISpeller() override;

    SpellAnswer check(const QString& word) override;
    void prepare(const QStringList& words) override;
    bool addWord(const QString& word) override;

private:
    // The next line of the program's output without its line end, or nothing when the program
    // ended or did not answer in time (then the engine has failed).
    std::optional<QByteArray> readLine();
    // The encoded word as it can be sent, or nothing when it cannot.
    std::optional<QByteArray> sendable(const QString& word) const;
    // Reads the answers to one word sent, up to the empty line that ends them.
    std::optional<SpellAnswer> readVerdict();
    // Words sent together on one line, with where each begins in it ("^" at 0).
    struct SentWord {
        QString word;
        QByteArray bytes; // as sent
        int offset = 0;
    };
    struct SentLine {
        QList<SentWord> words;
        qsizetype length = 1; // the "^" that begins it
    };
    // Reads the answers to one line of words into the prepared answers; false when the program
    // failed.
    bool readLineVerdicts(const SentLine& line);
    bool send(const QByteArray& line);
    void stop(SpellFailure failure);

    Command m_command;
    DictionaryEncoding m_encoding;
    QProcess m_process;
    QHash<QString, SpellAnswer> m_prepared;
};
