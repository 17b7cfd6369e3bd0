#include "richtext/RtfCodePage.h"

#include "platform/Ansi.h"
#include "platform/SymbolFont.h"

#include <QStringDecoder>

#include <array>

namespace {

struct CharsetCodePage {
    int charset;
    int codePage;
};

// \fcharset values of the RTF font table and the Windows code pages they stand for.
constexpr CharsetCodePage CharsetCodePages[] = {
    {2, RtfCodePage::Symbol},
    {77, 10000},
    {128, 932},
    {129, 949},
    {130, 1361},
    {134, 936},
    {136, 950},
    {161, 1253},
    {162, 1254},
    {163, 1258},
    {177, 1255},
    {178, 1256},
    {186, 1257},
    {204, 1251},
    {222, 874},
    {238, 1250},
    {255, 437},
};

// Windows-1252 bytes as characters, reserved ones as 0.
const std::array<char16_t, 256>& windows1252Table()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> characters{};
        for (int byte = 0; byte < 256; ++byte) {
            const char16_t character = Ansi::toUnicode(char(byte)).unicode();
            characters[byte] = RtfCodePage::isReserved(character) ? 0 : character;
        }
        return characters;
    }();
    return table;
}

QByteArray converterName(int codePage)
{
    switch (codePage) {
    case 10000:
        return "macintosh";
    case 932:
        return "Shift_JIS";
    case 936:
        return "GBK";
    case 949:
        return "windows-949";
    case 950:
        return "Big5";
    case 1361:
        return "johab";
    case 437:
    case 850:
    case 852:
    case 866:
        return "IBM" + QByteArray::number(codePage);
    case 65001:
        return "UTF-8";
    default:
        return "windows-" + QByteArray::number(codePage);
    }
}

} // namespace

namespace RtfCodePage {

int ofCharset(int charset)
{
    for (const auto& entry : CharsetCodePages) {
        if (entry.charset == charset)
            return entry.codePage;
    }
    return 0;
}

bool isReserved(char16_t character)
{
    return (character < 0x20 && character != u'\t') || character == 0x2029 || character == 0xFFFC ||
           character == 0xFDD0 || character == 0xFDD1 || character == 0x7F;
}

} // namespace RtfCodePage

RtfTextDecoder::RtfTextDecoder() = default;
RtfTextDecoder::~RtfTextDecoder() = default;

void RtfTextDecoder::append(QByteArrayView bytes, int codePage, QString& out)
{
    if (codePage == RtfCodePage::Symbol) {
        for (const char byte : bytes) {
            const QChar character = SymbolFont::toUnicode(byte);
            if (!RtfCodePage::isReserved(character.unicode()))
                out.append(character);
        }
        return;
    }
    QStringDecoder* decoder = codePage == RtfCodePage::Windows1252 ? nullptr : decoderFor(codePage);
    if (!decoder) {
        const auto& table = windows1252Table();
        const qsizetype start = out.size();
        out.resize(start + bytes.size());
        QChar* write = out.data() + start;
        for (const char byte : bytes) {
            const char16_t character = table[static_cast<unsigned char>(byte)];
            if (character)
                *write++ = QChar(character);
        }
        out.truncate(write - out.constData());
        return;
    }
    const QString decoded = decoder->decode(bytes);
    decoder->resetState();
    for (const QChar character : decoded) {
        if (!RtfCodePage::isReserved(character.unicode()))
            out.append(character);
    }
}

QStringDecoder* RtfTextDecoder::decoderFor(int codePage)
{
    auto found = m_decoders.find(codePage);
    if (found == m_decoders.end()) {
        auto decoder = std::make_unique<QStringDecoder>(converterName(codePage).constData(),
                                                        QStringConverter::Flag::Stateless);
        if (!decoder->isValid())
            decoder.reset();
        found = m_decoders.emplace(codePage, std::move(decoder)).first;
    }
    return found->second.get();
}
