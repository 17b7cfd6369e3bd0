#include "richtext/RtfEncoder.h"

#include "platform/Ansi.h"
#include "platform/SymbolFont.h"

#include <array>

namespace {

void appendHexByte(QByteArray& out, unsigned char byte)
{
    // Lower-case hex, so byte 0xE9 becomes \'e9.
    static constexpr char Digits[] = "0123456789abcdef";
    out.append("\\'");
    out.append(Digits[byte >> 4]);
    out.append(Digits[byte & 0xF]);
}

void appendByte(QByteArray& out, unsigned char byte)
{
    // Printable ASCII goes as it is, except the three characters RTF reserves, which go as hex.
    if (byte >= 0x20 && byte < 0x7F && byte != '\\' && byte != '{' && byte != '}')
        out.append(char(byte));
    else
        appendHexByte(out, byte);
}

void appendUnicode(QByteArray& out, char16_t unit)
{
    // RTF's \uN takes a signed 16-bit number.
    out.append("\\u");
    out.append(QByteArray::number(int(qint16(unit))));
    out.append('?');
}

// The Windows-1252 byte of a character from 0x80 on, or -1.
int windows1252Byte(char16_t c)
{
    // Bytes 0xA0 to 0xFF stand for the code points of the same value, so they need no lookup.
    if (c >= 0xA0 && c <= 0xFF)
        return c;
    // Built once: the characters Ansi::toUnicode gives for bytes 0x80 to 0x9F, searched in order
    // below.
    static const std::array<char16_t, 32> high = [] {
        std::array<char16_t, 32> characters{};
        for (int i = 0; i < 32; ++i)
            characters[i] = Ansi::toUnicode(char(0x80 + i)).unicode();
        return characters;
    }();
    for (int i = 0; i < 32; ++i) {
        if (high[i] == c)
            return 0x80 + i;
    }
    return -1;
}

} // namespace

void RtfEncoder::appendText(QByteArray& out, QStringView text, bool symbolFont)
{
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        // Control characters skip this branch and take the general path below, so tabs and line
        // breaks still become \tab and \line.
        if (symbolFont && c >= 0x20) {
            // Only a character that the Symbol encoding shows exactly goes back to its byte.
            const char byte = SymbolFont::fromUnicode(QStringView(&qc, 1)).at(0);
            if (SymbolFont::toUnicode(byte) == qc)
                appendByte(out, static_cast<unsigned char>(byte));
            else
                appendUnicode(out, c);
            continue;
        }
        if (c == u'\\' || c == u'{' || c == u'}') {
            out.append('\\');
            out.append(char(c));
        } else if (c >= 0x20 && c < 0x7F) {
            out.append(char(c));
        } else if (c == u'\t') {
            out.append("\\tab ");
        } else if (c == 0x2028 || c == u'\n') {
            out.append("\\line ");
        } else if (c == 0x00A0) {
            out.append("\\~");
        } else if (c == 0x00AD) {
            out.append("\\-");
        } else if (c == 0x2011) {
            out.append("\\_");
        } else if (c < 0x20 || c == 0xFFFC || c == 0x7F) {
            continue;
        } else if (const int byte = windows1252Byte(c); byte >= 0) {
            appendHexByte(out, static_cast<unsigned char>(byte));
        } else {
            appendUnicode(out, c);
        }
    }
}

void RtfEncoder::appendWord(QByteArray& out, const char* word)
{
    out.append('\\');
    out.append(word);
}

void RtfEncoder::appendWord(QByteArray& out, const char* word, qint64 parameter)
{
    out.append('\\');
    out.append(word);
    out.append(QByteArray::number(parameter));
}
