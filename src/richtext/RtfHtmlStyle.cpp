/*
 * Writes CSS declarations and text in the UTF-8 form that QTextDocument::toHtml() uses.
 * writeCharStyle compares each property of a character format with the document defaults and
 * writes only the ones that differ, and it returns whether it wrote any. writeText escapes and
 * encodes run text in one pass over a buffer grown in advance. difference strips the properties a
 * format shares with another, so that only its own settings reach writeCharStyle.
 */
#include "richtext/RtfHtmlStyle.h"

#include <QBrush>
#include <QColor>

#include <cstring>

namespace RtfHtmlStyle {

namespace {

void writeFontFamilies(QByteArray& out, const QStringList& families)
{
    out += " font-family:";
    bool first = true;
    for (const QString& family : families) {
        // A family containing an apostrophe is quoted with &quot; instead: Bob's Font gives
        // &quot;Bob's Font&quot;.
        const char* quote = family.contains(u'\'') ? "&quot;" : "'";
        if (!first)
            out += ',';
        first = false;
        out += quote;
        writeEscaped(out, family);
        out += quote;
    }
    out += ';';
}

bool writeDecoration(QByteArray& out, const QTextCharFormat& format,
                     const QTextCharFormat& defaults)
{
    bool decorated = false;
    bool set = false;
    // The property name is written first and cut off again when no decoration differs from the
    // defaults.
    const qsizetype start = out.size();
    out += " text-decoration:";
    // Underline counts as set by either property, and both are compared through fontUnderline().
    if ((format.hasProperty(QTextFormat::FontUnderline) ||
         format.hasProperty(QTextFormat::TextUnderlineStyle)) &&
        format.fontUnderline() != defaults.fontUnderline()) {
        decorated = true;
        if (format.fontUnderline()) {
            out += " underline";
            set = true;
        }
    }
    if (format.hasProperty(QTextFormat::FontOverline) &&
        format.fontOverline() != defaults.fontOverline()) {
        decorated = true;
        if (format.fontOverline()) {
            out += " overline";
            set = true;
        }
    }
    if (format.hasProperty(QTextFormat::FontStrikeOut) &&
        format.fontStrikeOut() != defaults.fontStrikeOut()) {
        decorated = true;
        if (format.fontStrikeOut()) {
            out += " line-through";
            set = true;
        }
    }
    if (!decorated) {
        out.truncate(start);
        return false;
    }
    // Decorations that differ only by being turned off give text-decoration:none, e.g. strike-out
    // off against a struck-out default.
    if (!set)
        out += "none";
    out += ';';
    return true;
}

const char* verticalAlignment(QTextCharFormat::VerticalAlignment alignment)
{
    switch (alignment) {
    case QTextCharFormat::AlignSubScript:
        return "sub";
    case QTextCharFormat::AlignSuperScript:
        return "super";
    case QTextCharFormat::AlignMiddle:
        return "middle";
    case QTextCharFormat::AlignTop:
        return "top";
    case QTextCharFormat::AlignBottom:
        return "bottom";
    default:
        return "";
    }
}

} // namespace

bool writeCharStyle(QByteArray& out, const QTextCharFormat& format, const QTextCharFormat& defaults)
{
    bool written = false;
    const QStringList families = format.fontFamilies().toStringList();
    // The families are written only when the whole list differs from the defaults' list.
    if (!families.isEmpty() && families != defaults.fontFamilies().toStringList()) {
        writeFontFamilies(out, families);
        written = true;
    }
    if (format.hasProperty(QTextFormat::FontPointSize) &&
        format.fontPointSize() != defaults.fontPointSize()) {
        out += " font-size:";
        writeNumber(out, format.fontPointSize());
        out += "pt;";
        written = true;
    }
    if (format.hasProperty(QTextFormat::FontWeight) &&
        format.fontWeight() != defaults.fontWeight()) {
        out += " font-weight:";
        out += QByteArray::number(format.fontWeight());
        out += ';';
        written = true;
    }
    if (format.hasProperty(QTextFormat::FontItalic) &&
        format.fontItalic() != defaults.fontItalic()) {
        out += format.fontItalic() ? " font-style:italic;" : " font-style:normal;";
        written = true;
    }
    written = writeDecoration(out, format, defaults) || written;
    // The foreground is written when it differs in any way and has a brush; the background only
    // when it is a solid colour.
    if (format.foreground() != defaults.foreground() &&
        format.foreground().style() != Qt::NoBrush) {
        out += " color:";
        out += format.foreground().color().name().toLatin1();
        out += ';';
        written = true;
    }
    if (format.background() != defaults.background() &&
        format.background().style() == Qt::SolidPattern) {
        out += " background-color:";
        out += format.background().color().name().toLatin1();
        out += ';';
        written = true;
    }
    // Normal alignment writes nothing, even where the defaults have another alignment.
    if (format.verticalAlignment() != defaults.verticalAlignment() &&
        format.verticalAlignment() != QTextCharFormat::AlignNormal) {
        out += " vertical-align:";
        out += verticalAlignment(format.verticalAlignment());
        out += ';';
        written = true;
    }
    // Capitalization is compared with mixed case, not with the defaults.
    if (const QFont::Capitalization caps = format.fontCapitalization(); caps != QFont::MixedCase) {
        if (caps == QFont::AllUppercase)
            out += " text-transform:uppercase;";
        else if (caps == QFont::AllLowercase)
            out += " text-transform:lowercase;";
        else if (caps == QFont::SmallCaps)
            out += " font-variant:small-caps;";
        written = true;
    }
    return written;
}

QTextCharFormat difference(const QTextCharFormat& from, const QTextCharFormat& format)
{
    // Starts from a copy of format and clears each property whose value equals that in from;
    // properties that only from has do not appear.
    QTextCharFormat difference = format;
    const QMap<int, QVariant> properties = format.properties();
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        if (it.value() == from.property(it.key()))
            difference.clearProperty(it.key());
    }
    return difference;
}

void writeText(QByteArray& out, QStringView text)
{
    // Each UTF-16 unit takes at most three bytes, or six as "&quot;" or "<br />".
    const qsizetype start = out.size();
    // The buffer is grown to the worst case up front, filled through a raw pointer, and cut back
    // to what was written: "a<b" reserves 18 bytes and ends as the 6 of "a&lt;b".
    out.resize(start + text.size() * 6);
    char* const begin = out.data() + start;
    char* to = begin;
    const auto put = [&to](const char* piece, int size) {
        std::memcpy(to, piece, std::size_t(size));
        to += size;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (c < 0x80) {
            switch (c) {
            case u'&':
                put("&amp;", 5);
                break;
            case u'<':
                put("&lt;", 4);
                break;
            case u'>':
                put("&gt;", 4);
                break;
            case u'"':
                put("&quot;", 6);
                break;
            case u'\n':
                put("<br />", 6);
                break;
            default:
                *to++ = char(c);
            }
            continue;
        }
        if (c == 0x2028) {
            put("<br />", 6);
            continue;
        }
        // A high surrogate followed by a low one becomes one code point, written below as four
        // bytes.
        if (QChar::isSurrogate(c)) {
            // Half a pair is written as Qt writes it: as a question mark.
            if (!QChar::isHighSurrogate(c) || i + 1 == text.size() ||
                !text[i + 1].isLowSurrogate()) {
                *to++ = '?';
                continue;
            }
            c = QChar::surrogateToUcs4(char16_t(c), text[++i].unicode());
        }
        // Two, three or four bytes by size: U+00E9 gives 0xC3 0xA9.
        if (c < 0x800) {
            *to++ = char(0xC0 | c >> 6);
        } else if (c < 0x10000) {
            *to++ = char(0xE0 | c >> 12);
            *to++ = char(0x80 | (c >> 6 & 0x3F));
        } else {
            *to++ = char(0xF0 | c >> 18);
            *to++ = char(0x80 | (c >> 12 & 0x3F));
            *to++ = char(0x80 | (c >> 6 & 0x3F));
        }
        *to++ = char(0x80 | (c & 0x3F));
    }
    out.truncate(start + (to - begin));
}

void writeEscaped(QByteArray& out, QStringView text)
{
    out += text.toString().toHtmlEscaped().toUtf8();
}

void writeNumber(QByteArray& out, qreal number)
{
    // In QString::number's default form: 12.0 gives "12", 12.5 gives "12.5".
    out += QString::number(number).toLatin1();
}

} // namespace RtfHtmlStyle
