#include "spelling/WordScanner.h"

namespace {

bool isApostrophe(QChar c)
{
    return c == QLatin1Char('\'') || c == QChar(0x2019);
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
    int depth = 0;
    for (const QChar c : m_text)
        depth += c == QLatin1Char('<') ? 1 : c == QLatin1Char('>') ? -1 : 0;
    QHash<int, int> nearest;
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

bool WordScanner::isWordCharacter(int index) const
{
    const QChar c = m_text.at(index);
    if (c.isLetter() || c.isMark())
        return true;
    if (c.isDigit())
        return m_type == sptMSOffice;
    // An apostrophe between letters belongs to the word ("don't").
    return isApostrophe(c) && index > 0 && index + 1 < m_text.size() &&
           m_text.at(index - 1).isLetter() && m_text.at(index + 1).isLetter();
}

int WordScanner::markupEnd(int index) const
{
    if (m_text.at(index) != QLatin1Char('<'))
        return -1;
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
    return m_tagEnds.value(index, -1);
}

WordScanner::Word WordScanner::next(int from, int end) const
{
    end = std::min(end, int(m_text.size()));
    int i = std::max(from, 0);
    while (i < end) {
        if (m_htmlSupport) {
            const int after = markupEnd(i);
            if (after > 0) {
                i = after;
                continue;
            }
        }
        if (!isWordCharacter(i)) {
            ++i;
            continue;
        }
        int stop = i;
        while (stop < m_text.size() && isWordCharacter(stop))
            ++stop;
        return {i, stop - i};
    }
    return {};
}

int WordScanner::wordStart(int position) const
{
    position = std::clamp(position, 0, int(m_text.size()));
    while (position > 0 && isWordCharacter(position - 1))
        --position;
    return position;
}
