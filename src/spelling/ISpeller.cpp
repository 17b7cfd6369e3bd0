#include "spelling/ISpeller.h"

#include <QDeadlineTimer>

namespace {

// One answer line of the protocol: "& word count offset: s1, s2", "? word count offset: g1",
// "# word offset"; "*", "+ root" and "-" for a word that is right.
SpellAnswer parseAnswer(const QByteArray& line, const DictionaryEncoding& encoding)
{
    if (line.isEmpty())
        return {};
    switch (line.at(0)) {
    case '&':
    case '?': {
        SpellAnswer answer{srUnknownInputWord, {}};
        const qsizetype colon = line.indexOf(':');
        if (colon >= 0) {
            const QList<QByteArray> parts = line.mid(colon + 1).split(',');
            const QByteArray word = line.mid(2).split(' ').value(0);
            for (const QByteArray& part : parts) {
                // "+" joins the parts of a run-together compound; joined, it may be the word
                // itself, which is no suggestion.
                const QString suggestion = encoding.decode(part.trimmed()).remove(QLatin1Char('+'));
                if (!suggestion.isEmpty() && suggestion != encoding.decode(word) &&
                    !answer.suggestions.contains(suggestion))
                    answer.suggestions.append(suggestion);
            }
        }
        return answer;
    }
    case '#':
        return {srUnknownInputWord, {}};
    default:
        return {};
    }
}

} // namespace

TISpeller::TISpeller(const Command& command) : m_command(command), m_encoding(command.charset)
{
    if (!m_encoding.isValid()) {
        fail(SpellFailure::EngineNotStarted, command.program);
        return;
    }
    QStringList arguments{QStringLiteral("-a")};
    if (!command.userDictionary.isEmpty())
        arguments << QStringLiteral("-p") << command.userDictionary;
    arguments << command.arguments;
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start(command.program, arguments);
    if (!m_process.waitForStarted(command.timeoutMs)) {
        fail(SpellFailure::EngineNotStarted, command.program);
        return;
    }
    // The program greets with its version line; one that cannot open its dictionary says why on
    // its error channel and ends instead.
    const std::optional<QByteArray> banner = readLine();
    if (!banner || !banner->startsWith("@(#)")) {
        fail(SpellFailure::EngineNotStarted, command.program);
        stop(SpellFailure::EngineNotStarted);
        return;
    }
    send("!");
}

TISpeller::~TISpeller()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(1000))
            m_process.kill();
        m_process.waitForFinished(1000);
    }
}

std::optional<QByteArray> TISpeller::readLine()
{
    const QDeadlineTimer deadline(m_command.timeoutMs);
    while (!m_process.canReadLine()) {
        if (m_process.state() == QProcess::NotRunning) {
            stop(SpellFailure::EngineStopped);
            return std::nullopt;
        }
        if (!m_process.waitForReadyRead(int(deadline.remainingTime())) &&
            !m_process.canReadLine()) {
            stop(m_process.state() == QProcess::NotRunning ? SpellFailure::EngineStopped
                                                           : SpellFailure::EngineTimedOut);
            return std::nullopt;
        }
    }
    QByteArray line = m_process.readLine();
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return line;
}

bool TISpeller::send(const QByteArray& line)
{
    if (m_process.state() != QProcess::Running) {
        stop(SpellFailure::EngineStopped);
        return false;
    }
    m_process.write(line + '\n');
    return true;
}

void TISpeller::stop(SpellFailure failure)
{
    if (this->failure() == SpellFailure::None)
        fail(failure, m_command.program);
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(1000);
    }
}

std::optional<QByteArray> TISpeller::sendable(const QString& word) const
{
    if (word.size() > MaxWordLength)
        return std::nullopt;
    const auto bytes = m_encoding.encode(word);
    // A line break would end the word early and leave answers for the next one unread.
    if (!bytes || bytes->contains('\n') || bytes->contains('\r'))
        return std::nullopt;
    return bytes;
}

std::optional<SpellAnswer> TISpeller::readVerdict()
{
    // The program may split the word at characters of its own and answer each part; the answers
    // end with an empty line, and the first rejection counts.
    SpellAnswer verdict;
    for (;;) {
        const std::optional<QByteArray> line = readLine();
        if (!line)
            return std::nullopt;
        if (line->isEmpty())
            return verdict;
        const SpellAnswer answer = parseAnswer(*line, m_encoding);
        if (verdict.result == srNoErrors)
            verdict = answer;
    }
}

SpellAnswer TISpeller::check(const QString& word)
{
    if (failure() != SpellFailure::None)
        return {};
    if (const auto prepared = m_prepared.constFind(word); prepared != m_prepared.constEnd())
        return *prepared;
    const auto bytes = sendable(word);
    if (!bytes)
        return {srUnknownInputWord, {}};
    // "^" keeps a word that begins like a command from being taken for one.
    if (!send('^' + *bytes))
        return {};
    return readVerdict().value_or(SpellAnswer{});
}

void TISpeller::prepare(const QStringList& words)
{
    if (failure() != SpellFailure::None)
        return;
    // The answers of an earlier batch are not needed any more.
    m_prepared.clear();
    QStringList sent;
    for (const QString& word : words) {
        const auto bytes = sendable(word);
        if (!bytes || sent.contains(word))
            continue;
        if (!send('^' + *bytes))
            return;
        sent.append(word);
    }
    for (const QString& word : std::as_const(sent)) {
        const std::optional<SpellAnswer> verdict = readVerdict();
        if (!verdict)
            return;
        m_prepared.insert(word, *verdict);
    }
}

bool TISpeller::addWord(const QString& word)
{
    if (failure() != SpellFailure::None)
        return false;
    m_prepared.remove(word);
    const auto bytes = sendable(word);
    if (!bytes)
        return false;
    // "*" takes the word into the personal dictionary, "#" writes that dictionary to its file.
    return send('*' + *bytes) && send("#");
}
