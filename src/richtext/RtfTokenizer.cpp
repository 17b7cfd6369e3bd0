/*
 * Turns a byte view into tokens on demand, without copying: each call to next() reads exactly one
 * token from m_pos and leaves m_pos just after it. A backslash hands over to afterBackslash(),
 * which tells control words, control symbols and \'hh bytes apart. takeBinary() is the only way to
 * read bytes as raw data, so a caller that meets \binN must call it before the next call to
 * next(), or the data would be read as tokens.
 */
#include "richtext/RtfTokenizer.h"

#include <algorithm>
#include <limits>

namespace {

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

int rtfHexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

RtfTokenizer::RtfTokenizer(QByteArrayView input)
    : m_pos(input.data())
    , m_end(input.data() + input.size())
{
}

// With m_pos at m_end, the default token is returned, so an empty input or a finished one gives
// End on every call.
RtfToken RtfTokenizer::next()
{
    RtfToken token;
    // Line ends are skipped here and end a text run below, so a text token never holds \r or \n.
    while (m_pos != m_end && (*m_pos == '\r' || *m_pos == '\n'))
        ++m_pos;
    if (m_pos == m_end)
        return token;
    switch (*m_pos) {
    case '{':
        ++m_pos;
        token.kind = RtfToken::GroupOpen;
        return token;
    case '}':
        ++m_pos;
        token.kind = RtfToken::GroupClose;
        return token;
    case '\\':
        ++m_pos;
        return afterBackslash();
    default:
        break;
    }
    // The text run keeps spaces and every other byte up to the next backslash, brace or line end;
    // "ab c\par" gives the text "ab c".
    const char* start = m_pos;
    while (m_pos != m_end) {
        const char c = *m_pos;
        if (c == '\\' || c == '{' || c == '}' || c == '\r' || c == '\n')
            break;
        ++m_pos;
    }
    token.kind = RtfToken::Text;
    token.text = QByteArrayView(start, m_pos - start);
    return token;
}

RtfToken RtfTokenizer::afterBackslash()
{
    RtfToken token;
    if (m_pos == m_end)
        return token; // a lone backslash at the end of the input
    // A non-letter after the backslash is a one-character control symbol such as \{ or \~, except
    // \', which takes hexadecimal digits.
    if (!isLetter(*m_pos)) {
        const char symbol = *m_pos++;
        if (symbol == '\'') {
            // \'hh: a byte in hexadecimal. Missing or wrong digits give no byte.
            int value = 0;
            int digits = 0;
            // At most two digits are read: "\'e9x" gives the byte 0xe9 and leaves "x"; "\'9z"
            // gives 0x09 from a single digit.
            while (digits < 2 && m_pos != m_end && rtfHexDigit(*m_pos) >= 0) {
                value = value * 16 + rtfHexDigit(*m_pos++);
                ++digits;
            }
            // With no digit the \' yields nothing, and the next token is returned in its place.
            if (digits == 0)
                return next();
            token.kind = RtfToken::HexByte;
            token.symbol = char(value);
            return token;
        }
        token.kind = RtfToken::ControlSymbol;
        token.symbol = symbol == '\r' ? '\n' : symbol;
        return token;
    }
    const char* start = m_pos;
    while (m_pos != m_end && isLetter(*m_pos))
        ++m_pos;
    token.kind = RtfToken::ControlWord;
    token.text = QByteArrayView(start, m_pos - start);
    bool negative = false;
    // A minus counts only when a digit follows, so in "\li-x" the "-x" stays as text.
    if (m_pos != m_end && *m_pos == '-' && m_pos + 1 != m_end && isDigit(m_pos[1])) {
        negative = true;
        ++m_pos;
    }
    if (m_pos != m_end && isDigit(*m_pos)) {
        // Any number of digits is read; the value stops growing at the limit of int.
        constexpr qint64 Limit = std::numeric_limits<int>::max();
        qint64 value = 0;
        while (m_pos != m_end && isDigit(*m_pos)) {
            // Capping each step keeps the value within int: "\fs99999999999" gives 2147483647, and
            // with a minus -2147483647.
            value = std::min(Limit, value * 10 + (*m_pos - '0'));
            ++m_pos;
        }
        token.hasParameter = true;
        token.parameter = int(negative ? -value : value);
    }
    // "\fs24 text" gives the word "fs" with 24, and the text run starts at "text".
    if (m_pos != m_end && *m_pos == ' ')
        ++m_pos; // the space that ends a control word belongs to it
    return token;
}

QByteArrayView RtfTokenizer::takeBinary(qint64 length)
{
    const qint64 available = m_end - m_pos;
    // A negative length takes nothing, and a length past the end takes what is left: with 4 bytes
    // left, \bin10 gives those 4.
    const qint64 taken = std::clamp<qint64>(length, 0, available);
    const QByteArrayView bytes(m_pos, taken);
    m_pos += taken;
    return bytes;
}
