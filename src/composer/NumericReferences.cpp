/*
 * Converts between text and HTML numeric character references, one UTF-16 code unit at a time.
 * ToNumericReferences writes each unit at or above the limit as a decimal reference.
 * FromNumericReferences copies text until it meets "&#", then hands at most NumberWidth following
 * characters to readNumber. It skips the characters that readNumber consumed and one optional ";",
 * and appends the code as a single character.
 */
#include "composer/NumericReferences.h"

#include <optional>

namespace {

constexpr qsizetype NumberWidth = 10;

// Starting at `base` lets a character that is no digit at all fail the same check as a digit too
// large for the base: 'a' in base 10 gives 10, and 10 >= 10 is rejected.
std::optional<int> digitValue(QChar character, int base)
{
    const char16_t c = character.unicode();
    int value = base;
    if (c >= u'0' && c <= u'9')
        value = c - u'0';
    else if (c >= u'a' && c <= u'f')
        value = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        value = c - u'A' + 10;
    if (value >= base)
        return std::nullopt;
    return value;
}

struct Number {
    qsizetype length = 0; // characters read, 0 when there was no number
    char16_t code = 0;
};

// The number at the start of `window`, which holds at most NumberWidth characters.
Number readNumber(QStringView window)
{
    qsizetype at = 0;
    while (at < window.size() && window[at] == QLatin1Char(' '))
        ++at;
    bool negative = false;
    if (at < window.size() && (window[at] == QLatin1Char('+') || window[at] == QLatin1Char('-'))) {
        negative = window[at] == QLatin1Char('-');
        ++at;
    }
    int base = 10;
    const QStringView rest = window.mid(at);
    const bool zeroX = rest.startsWith(QLatin1String("0x"));
    if (rest.startsWith(QLatin1Char('$')) || rest.startsWith(QLatin1Char('x')) ||
        rest.startsWith(QLatin1Char('X'))) {
        base = 16;
        at += 1;
    } else if (zeroX) {
        base = 16;
        at += 2;
    }
    const qsizetype digitsStart = at;
    // Ten characters hold at most ten decimal digits, so the value fits in 64 bits.
    qint64 value = 0;
    while (at < window.size()) {
        const std::optional<int> digit = digitValue(window[at], base);
        if (!digit)
            break;
        value = value * base + *digit;
        ++at;
    }
    // "0x" without hexadecimal digits after it is the decimal number 0.
    if (at == digitsStart)
        return zeroX ? Number{digitsStart - 1, 0} : Number{};
    if (negative)
        value = -value;
    // The sign is applied before the value is truncated to its low 16 bits: "&#-1" gives 0xFFFF,
    // and "&#65601" (65536 + 65) gives code 65.
    return {at, char16_t(quint64(value) & 0xFFFF)};
}

} // namespace

QString ToNumericReferences(QStringView text, int limit)
{
    QString result;
    result.reserve(text.size());
    for (const QChar character : text) {
        if (character.unicode() < limit)
            result.append(character);
        else
            result +=
                QStringLiteral("&#") + QString::number(int(character.unicode())) + QLatin1Char(';');
    }
    return result;
}

QString FromNumericReferences(QStringView text)
{
    QString result;
    result.reserve(text.size());
    qsizetype at = 0;
    while (at < text.size()) {
        if (!text.mid(at).startsWith(QLatin1String("&#"))) {
            result.append(text[at]);
            ++at;
            continue;
        }
        at += 2;
        // The window bounds both how far a number reaches and its size. Digits beyond the tenth
        // character stay in the output as text. A "&#" at the very end gives length 0 and appends
        // code 0.
        const Number number = readNumber(text.mid(at, NumberWidth));
        at += number.length;
        if (at < text.size() && text[at] == QLatin1Char(';'))
            ++at;
        result.append(QChar(number.code));
    }
    return result;
}
