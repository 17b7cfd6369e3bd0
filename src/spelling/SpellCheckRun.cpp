/*
 * Drives one spell check over a text or a selection of it. `next` walks words from a WordScanner
 * between m_position and m_end and applies change-all rules. It reports repeated words, skips
 * words that pass the options or were answered right before, and asks the speller about the rest,
 * after sending a batch ahead through `prepareFrom`. The caller answers each Misspelling with
 * `change`, `changeAll`, `skip`, `skipAll`, `add`, `deleteRepeat` or `replaceContext`. These edit
 * m_text through `replace`, which drops the scanner and logs the edit for `rebase`.
 */
#include "spelling/SpellCheckRun.h"

#include "spelling/HtmlReferences.h"

namespace {

// Whether `word` is a Roman numeral in one case ("XLVII", "xlvii"): thousands, then hundreds,
// tens and units, each as C, CC, CCC, CD, D, DC, DCC, DCCC, CM (and so on one order lower).
bool isRomanNumeral(QStringView word)
{
    if (word.isEmpty())
        return false;
    // The first character fixes the case, and a character of the other case ends the numeral, so
    // "Xiv" is none.
    const bool upper = word.front().isUpper();
    const auto digitAt = [&](qsizetype i) -> char {
        if (i >= word.size())
            return 0;
        const QChar c = word.at(i);
        if (c.isUpper() != upper)
            return 0;
        return char(c.toUpper().toLatin1());
    };
    qsizetype i = 0;
    // At most four M's, so the fifth M of "MMMMM" is left unread and the test fails.
    while (i < 4 && digitAt(i) == 'M')
        ++i;
    for (const char* order : {"CDM", "XLC", "IVX"}) {
        const char one = order[0];
        const char five = order[1];
        const char ten = order[2];
        // A subtractive pair, such as IV or IX for units, uses two digits and closes that order.
        if (digitAt(i) == one && (digitAt(i + 1) == five || digitAt(i + 1) == ten)) {
            i += 2;
            continue;
        }
        // Otherwise the order takes an optional five, then up to three ones: "VIII" reads V and
        // then III.
        if (digitAt(i) == five)
            ++i;
        for (int n = 0; n < 3 && digitAt(i) == one; ++n)
            ++i;
    }
    // For "XLVII": XL takes 2 characters, V takes 1 and II takes 2, which reaches 5, the word's
    // length.
    return i == word.size();
}

bool onlySpaces(QStringView between)
{
    for (const QChar c : between) {
        // Only spaces, tabs and no-break spaces count, so a line break between two equal words
        // keeps them from being a repeat.
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QChar::Nbsp)
            return false;
    }
    return true;
}

bool isParagraphEnd(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator ||
           c == QChar::LineSeparator;
}

} // namespace

SpellCheckRun::SpellCheckRun(const QString& text, int selectionStart, int selectionEnd,
                             TAbstractSpeller& speller, const Settings& settings)
    : m_text(text)
    , m_speller(speller)
    , m_settings(settings)
{
    const int size = int(m_text.size());
    selectionStart = std::clamp(selectionStart, 0, size);
    // An empty or reversed selection runs from its start to the end of the text: start 5 and end 5
    // in a 100-character text give m_end 100.
    m_end = selectionEnd > selectionStart ? std::min(selectionEnd, size) : size;
    m_position = scanner().wordStart(selectionStart);
}

const WordScanner& SpellCheckRun::scanner()
{
    // Created lazily; `replace` resets it, so the next call builds a scanner over the edited text.
    if (!m_scanner)
        m_scanner.emplace(m_text, m_settings.type, m_settings.htmlSupport);
    return *m_scanner;
}

bool SpellCheckRun::passes(const QString& word) const
{
    bool hasLetter = false;
    bool hasDigit = false;
    // In capitals: no letter that has a capital of its own, and one at least that has a small.
    bool noSmall = true;
    bool someCapital = false;
    for (const QChar c : word) {
        hasLetter = hasLetter || c.isLetter();
        hasDigit = hasDigit || c.isDigit();
        // A word counts as capitals when no character is lowercase or changed by toUpper, and at
        // least one is changed by toLower: "NATO" counts.
        noSmall = noSmall && !c.isLower() && c.toUpper() == c;
        someCapital = someCapital || c.toLower() != c;
    }
    const TSpellOptions options = m_settings.options;
    // A word with no letter, such as "1984", never goes to the speller.
    if (!hasLetter)
        return true;
    if (hasDigit && options.testFlag(spoIgnoreMixedDigits))
        return true;
    if (options.testFlag(spoIgnoreAllCaps) && noSmall && someCapital)
        return true;
    if (options.testFlag(spoIgnoreRomanNumerals) && isRomanNumeral(word))
        return true;
    return m_skipAll.contains(word);
}

std::optional<Misspelling> SpellCheckRun::next()
{
    m_current.reset();
    if (failure() != SpellFailure::None)
        return std::nullopt;
    for (;;) {
        const WordScanner::Word found = scanner().next(m_position, m_end);
        if (found.position < 0)
            return std::nullopt;
        const QString& word = found.text;
        // Moved past the word first, so that each `continue` below goes on to the next word.
        m_position = found.position + found.length;

        if (const auto always = m_changeAll.constFind(word); always != m_changeAll.constEnd()) {
            // A change-all word is corrected without asking; `correct` returns the position after
            // the written replacement.
            m_position = correct(found.position, found.length, *always);
            remember(found.position, m_position - found.position);
            continue;
        }
        // A repeat needs the option, a recorded previous word, only spaces between the two, and
        // the same text regardless of case, as in "the The".
        const bool repeated =
            m_settings.options.testFlag(spoFindRepeatWord) && m_previous.position >= 0 &&
            onlySpaces(QStringView(m_text).mid(m_previous.position + m_previous.length,
                                               found.position - m_previous.position -
                                                   m_previous.length)) &&
            QStringView(m_text)
                    .mid(m_previous.position, m_previous.length)
                    .compare(QStringView(m_text).mid(found.position, found.length),
                             Qt::CaseInsensitive) == 0;
        if (repeated) {
            m_current = Misspelling{found.position, found.length, word, srRepeatWord, {}};
            return m_current;
        }
        // Recorded before the skips below, so the next word is compared with this one even when
        // this one is right.
        remember(found.position, found.length);
        // Most words of a text were met before and found right: no need to look at them again.
        if (const auto known = m_answers.constFind(word);
            known != m_answers.constEnd() && known->result == srNoErrors)
            continue;
        if (passes(word))
            continue;
        // A failure of the speller ends the check without a Misspelling.
        SpellAnswer answer = answerFor(word, found.position);
        if (failure() != SpellFailure::None)
            return std::nullopt;
        // When "word." is right, the bare word's rejection is dropped; otherwise the bare answer
        // stands.
        if (answer.result != srNoErrors && periodAfter(found.position, found.length)) {
            // An abbreviation is known with its period ("usw.", "Dr."), which no word includes.
            const SpellAnswer withPeriod = answerFor(word + QLatin1Char('.'), found.position);
            if (failure() != SpellFailure::None)
                return std::nullopt;
            if (withPeriod.result == srNoErrors)
                continue;
        }
        if (answer.result == srNoErrors)
            continue;
        // An answer that brings its own replacement is applied at once, using its first
        // suggestion.
        if (answer.result == srReturningChangeAlways && !answer.suggestions.isEmpty()) {
            m_position = correct(found.position, found.length, answer.suggestions.first());
            continue;
        }
        m_current =
            Misspelling{found.position, found.length, word, answer.result, answer.suggestions};
        return m_current;
    }
}

SpellAnswer SpellCheckRun::answerFor(const QString& word, int position)
{
    if (const auto known = m_answers.constFind(word); known != m_answers.constEnd())
        return *known;
    // Once the check reaches the edge of the prepared stretch, the words ahead are sent to the
    // speller in one batch.
    if (position >= m_preparedUpTo)
        prepareFrom(position);
    const SpellAnswer answer = m_speller.check(word);
    // Answers given after a failure are not cached.
    if (failure() == SpellFailure::None)
        m_answers.insert(word, answer);
    return answer;
}

void SpellCheckRun::prepareFrom(int position)
{
    constexpr int batch = 500;
    QStringList ahead;
    QSet<QString> seen;
    int at = position;
    while (ahead.size() < batch) {
        const WordScanner::Word found = scanner().next(at, m_end);
        if (found.position < 0)
            break;
        at = found.position + found.length;
        const QString& word = found.text;
        // Each word goes ahead once, and only if it is still unanswered and does not pass the
        // options; scanning stops after 500 such words or at m_end.
        if (!m_answers.contains(word) && !seen.contains(word) && !passes(word)) {
            seen.insert(word);
            ahead.append(word);
        }
    }
    // The edge of the prepared stretch: `answerFor` prepares again only for words at or after it.
    m_preparedUpTo = at;
    m_speller.prepare(ahead);
}

void SpellCheckRun::replace(int position, int length, const QString& text)
{
    // The old scanner was built on the text before this edit.
    m_scanner.reset();
    m_text.replace(position, length, text);
    m_edits.append({position, length, text});
    // Corrections inside the range move its end with them.
    if (position < m_end)
        m_end = std::max(position, m_end + int(text.size()) - length);
    // Shifted like m_end: replacing 3 characters with 5 before the edge moves it 2 later, and it
    // never falls below `position`.
    if (position < m_preparedUpTo)
        m_preparedUpTo = std::max(position, m_preparedUpTo + int(text.size()) - length);
}

bool SpellCheckRun::periodAfter(int position, int length) const
{
    const int after = position + length;
    return after < m_text.size() && m_text.at(after) == QLatin1Char('.');
}

int SpellCheckRun::correct(int position, int length, const QString& replacement)
{
    // A replacement with a period of its own ("Dr.") takes the place of the period after the
    // word, so that the text keeps one.
    if (replacement.endsWith(QLatin1Char('.')) && periodAfter(position, length))
        ++length;
    // In HTML content the replacement is written as the word was, with its character references.
    const QString written =
        m_settings.htmlSupport
            ? HtmlReferences::encodeLike(replacement, QStringView(m_text).mid(position, length))
            : replacement;
    replace(position, length, written);
    // The position after the written text, which in HTML content may be longer than `replacement`.
    return position + int(written.size());
}

void SpellCheckRun::remember(int position, int length)
{
    m_previous = {position, length, {}};
}

void SpellCheckRun::change(const QString& replacement)
{
    if (!m_current)
        return;
    m_position = correct(m_current->position, m_current->length, replacement);
    // The corrected text becomes the previous word for the next word's repeat test.
    remember(m_current->position, m_position - m_current->position);
    m_current.reset();
}

void SpellCheckRun::changeAll(const QString& replacement)
{
    if (!m_current)
        return;
    // Keyed on the misspelled word; `next` replaces its later occurrences before any other test.
    m_changeAll.insert(m_current->word, replacement);
    change(replacement);
}

void SpellCheckRun::skip()
{
    if (m_current)
        remember(m_current->position, m_current->length);
    m_current.reset();
}

void SpellCheckRun::skipAll()
{
    if (m_current)
        m_skipAll.insert(m_current->word);
    skip();
}

bool SpellCheckRun::add()
{
    if (!m_current)
        return false;
    // The word is passed for the rest of this check even when `addWord` fails.
    const bool stored = m_speller.addWord(m_current->word);
    // Passed for the rest of this check even when the engine could not take it.
    m_skipAll.insert(m_current->word);
    skip();
    return stored;
}

void SpellCheckRun::deleteRepeat()
{
    if (!m_current)
        return;
    // Deletes from the end of the first word to the end of the repeat, the spaces included: in
    // "the the cat" only " the" goes.
    const int from = m_previous.position + m_previous.length;
    replace(from, m_current->position + m_current->length - from, QString());
    // Checking goes on right after the word that was kept.
    m_position = from;
    m_current.reset();
}

void SpellCheckRun::rebase(int position, int removed, int added)
{
    // `position` and `removed` follow the outside change through the text as each edit leaves it.
    QList<TextEdit> carried;
    // An edit before the outside change moves that change's position by the edit's change in size,
    // and an edit after it moves by `added` minus `removed`. The first edit that overlaps it ends
    // the loop, so that edit and all later ones are dropped.
    for (TextEdit edit : std::as_const(m_edits)) {
        if (edit.position + edit.length <= position && edit.position < position) {
            position += int(edit.text.size()) - edit.length;
        } else if (edit.position >= position + removed) {
            edit.position += added - removed;
        } else {
            break;
        }
        carried.append(edit);
    }
    m_edits = carried;
    m_current.reset();
    // The range is cut at the current position.
    m_end = m_position;
}

SpellCheckRun::Context SpellCheckRun::context() const
{
    if (!m_current)
        return {};
    constexpr int reach = 120;
    int start = m_current->position;
    const int lowest = std::max(0, start - reach);
    // Looks back for a paragraph break, at most 120 characters; the end below looks forward the
    // same way.
    while (start > lowest && !isParagraphEnd(m_text.at(start - 1)))
        --start;
    int end = m_current->position + m_current->length;
    const int highest = std::min(int(m_text.size()), end + reach);
    while (end < highest && !isParagraphEnd(m_text.at(end)))
        ++end;
    return {start, end - start};
}

void SpellCheckRun::replaceContext(const QString& text)
{
    if (!m_current)
        return;
    const Context shown = context();
    replace(shown.position, shown.length, text);
    // The edited text is checked again: the user may have typed a new mistake.
    m_position = shown.position;
    m_previous = {};
    m_current.reset();
}
