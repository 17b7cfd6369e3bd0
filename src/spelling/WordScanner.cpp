/*
 * Scans a text for words, reading each HTML character reference as one unit when HTML support is
 * on. The constructor works out in advance where the markup opened by each '<' ends. next() skips
 * markup and non-word units, then takes the run of word characters, decoding only runs that hold a
 * reference. wordStart() walks back unit by unit. All positions refer to the raw text.
 */
#include "spelling/WordScanner.h"

#include "spelling/HtmlReferences.h"

namespace {

bool isApostrophe(char32_t c)
{
    return c == U'\'' || c == U'\u2019';
}

} // namespace

WordScanner::WordScanner(const QString& text, TSpellerType type, bool htmlSupport)
    : m_text(text)
    , m_type(type)
    , m_htmlSupport(htmlSupport)
{
    if (!m_htmlSupport)
        return;
    // depth(t) counts the "<" minus the ">" before position t; the markup opened at i ends at the
    // first t > i with depth(t) == depth(i). Walking backwards, the nearest such t is known.
    const int size = int(m_text.size());
    // This first pass gives the depth at the end of the text; the backward loop then takes away
    // one character at a time to reach depth(t).
    int depth = 0;
    for (const QChar c : m_text)
        depth += c == QLatin1Char('<') ? 1 : c == QLatin1Char('>') ? -1 : 0;
    QHash<int, int> nearest;
    // Going backwards, nearest[d] holds the smallest position after t with depth d. A '<' reads it
    // before t itself is stored. Example "a<b<c>d>e": the '<' at 1 (depth 0) gets 8 and the '<' at
    // 3 (depth 1) gets 6. In "a<b" no later position has depth 0, so that '<' gets -1 and stays
    // text.
    for (int t = size; t >= 0; --t) {
        if (t < size) {
            const QChar c = m_text.at(t);
            depth -= c == QLatin1Char('<') ? 1 : c == QLatin1Char('>') ? -1 : 0;
            if (c == QLatin1Char('<'))
                m_tagEnds.insert(t, nearest.value(depth, -1));
        }
        nearest.insert(depth, t);
    }
}

WordScanner::Unit WordScanner::unitAt(int index) const
{
    const QChar c = m_text.at(index);
    // An '&' counts as a reference only when HtmlReferences::at returns a length; otherwise it is
    // a single unit.
    if (m_htmlSupport && c == QLatin1Char('&')) {
        const HtmlReferences::Reference reference = HtmlReferences::at(m_text, index);
        if (reference.length > 0)
            return {reference.character, reference.length};
    }
    return {c.unicode(), 1};
}

WordScanner::Unit WordScanner::unitBefore(int index) const
{
    // Needs index > 0. Only a ';' can end a reference, so only then is the last '&' within
    // LongestReference characters tried. It counts only if the reference read there ends exactly
    // at index.
    if (m_htmlSupport && m_text.at(index - 1) == QLatin1Char(';')) {
        const int from = std::max(0, index - int(HtmlReferences::LongestReference));
        const qsizetype amp =
            QStringView(m_text).mid(from, index - from).lastIndexOf(QLatin1Char('&'));
        if (amp >= 0) {
            const Unit unit = unitAt(from + int(amp));
            if (from + int(amp) + unit.length == index)
                return unit;
        }
    }
    return {m_text.at(index - 1).unicode(), 1};
}

bool WordScanner::isWordCharacter(int index) const
{
    const char32_t c = unitAt(index).character;
    // Letters and combining marks always count. Digits count only for the Office kind, so ispell
    // reads "abc1def" as two words.
    if (QChar::isLetter(c) || QChar::isMark(c))
        return true;
    if (QChar::isDigit(c))
        return m_type == sptMSOffice;
    // An apostrophe between letters belongs to the word ("don't").
    if (!isApostrophe(c) || index == 0)
        return false;
    const int after = index + unitAt(index).length;
    return after < m_text.size() && QChar::isLetter(unitBefore(index).character) &&
           QChar::isLetter(unitAt(after).character);
}

int WordScanner::markupEnd(int index) const
{
    if (m_text.at(index) != QLatin1Char('<'))
        return -1;
    // Returns -2 when the opener is absent, so the next pair is tried. It returns -1 when the
    // opener is never closed, and the '<' is then read as text.
    const auto closedBy = [&](QLatin1StringView opener, QLatin1StringView closer) {
        if (!QStringView(m_text).mid(index).startsWith(opener))
            return -2;
        const qsizetype close = m_text.indexOf(closer, index + opener.size());
        return close < 0 ? -1 : int(close + closer.size());
    };
    for (const auto& [opener, closer] :
         {std::pair{QLatin1StringView("<!--"), QLatin1StringView("-->")},
          std::pair{QLatin1StringView("<%"), QLatin1StringView("%>")}}) {
        const int end = closedBy(opener, closer);
        if (end != -2)
            return end;
    }
    // A plain tag gets the end found in the constructor, or -1 when it is never closed.
    return m_tagEnds.value(index, -1);
}

QString WordScanner::decoded(int from, int to) const
{
    QString text;
    for (int i = from; i < to;) {
        const Unit unit = unitAt(i);
        // fromUcs4 turns the decoded code point back into UTF-16.
        text += QString::fromUcs4(&unit.character, 1);
        i += unit.length;
    }
    return text;
}

WordScanner::Word WordScanner::next(int from, int end) const
{
    end = std::min(end, int(m_text.size()));
    int i = std::max(from, 0);
    while (i < end) {
        if (m_htmlSupport) {
            const int after = markupEnd(i);
            // -1 (no markup, or markup never closed) falls through, so the '<' is read as an
            // ordinary character.
            if (after > 0) {
                i = after;
                continue;
            }
        }
        if (!isWordCharacter(i)) {
            i += unitAt(i).length;
            continue;
        }
        int stop = i;
        bool referenced = false;
        // The inner loop runs to the end of the text, not to `end`, so a word that starts before
        // `end` comes back whole.
        while (stop < m_text.size() && isWordCharacter(stop)) {
            const int length = unitAt(stop).length;
            referenced = referenced || length > 1;
            stop += length;
        }
        // Example: "caf&eacute;" gives length 11 and text "café"; a run with no reference is
        // copied as it stands.
        return {i, stop - i, referenced ? decoded(i, stop) : m_text.mid(i, stop - i)};
    }
    return {};
}

int WordScanner::wordStart(int position) const
{
    position = std::clamp(position, 0, int(m_text.size()));
    while (position > 0) {
        const int before = position - unitBefore(position).length;
        // Steps back by whole units, so a reference before the position is passed over as one
        // letter; it stops at the first unit that is not a word character.
        if (!isWordCharacter(before))
            break;
        position = before;
    }
    return position;
}
