#include "spelling/ISpeller.h"

#include <QDeadlineTimer>
#include <QSet>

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
    // Many words to a line, and all lines in one write: in terse mode the program answers a line
    // with a line for each word it rejects, telling where in the line that word begins, and an
    // empty line. Lines stay well inside the program's line buffer.
    constexpr qsizetype lineLimit = 2000;
    QList<SentLine> sent;
    QSet<QString> seen;
    QByteArray lines;
    for (const QString& word : words) {
        if (seen.contains(word))
            continue;
        const auto bytes = sendable(word);
        if (!bytes)
            continue;
        seen.insert(word);
        if (sent.isEmpty() || sent.last().length + bytes->size() + 1 > lineLimit) {
            lines += sent.isEmpty() ? "^" : "\n^";
            sent.append(SentLine{});
        } else {
            lines += ' ';
            ++sent.last().length;
        }
        sent.last().words.append({word, *bytes, int(sent.last().length)});
        sent.last().length += bytes->size();
        lines += *bytes;
    }
    if (sent.isEmpty() || !send(lines))
        return;
    for (const SentLine& line : std::as_const(sent)) {
        if (!readLineVerdicts(line))
            return;
    }
}

bool TISpeller::readLineVerdicts(const SentLine& line)
{
    QList<SpellAnswer> verdicts(line.words.size());
    bool placed = true;
    for (;;) {
        const std::optional<QByteArray> answer = readLine();
        if (!answer)
            return false;
        if (answer->isEmpty())
            break;
        // "& word count offset: ...", "? word count offset: ...", "# word offset".
        const qsizetype colon = answer->indexOf(':');
        const QList<QByteArray> head = (colon < 0 ? *answer : answer->left(colon)).split(' ');
        bool isNumber = false;
        const int offset = head.size() >= 3 ? head.last().toInt(&isNumber) : -1;
        const auto word =
            std::find_if(line.words.begin(), line.words.end(), [&](const SentWord& w) {
                return offset >= w.offset && offset < w.offset + w.bytes.size();
            });
        // The word answered about must be found where the answer says it begins.
        if (!isNumber || word == line.words.end() ||
            !word->bytes.mid(offset - word->offset).startsWith(head.at(1))) {
            placed = false;
            continue;
        }
        SpellAnswer& verdict = verdicts[word - line.words.begin()];
        // The program may split a word at characters of its own; the first rejection counts.
        if (verdict.result == srNoErrors)
            verdict = parseAnswer(*answer, m_encoding);
    }
    // Answers that cannot be placed leave the line's words to be asked one by one.
    if (placed) {
        for (qsizetype i = 0; i < line.words.size(); ++i)
            m_prepared.insert(line.words[i].word, verdicts[i]);
    }
    return true;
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
