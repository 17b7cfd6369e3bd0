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

// \fcharset values of the RTF font table and the code pages they stand for. \fcharset1 (the
// default set) is missing on purpose: such a font takes the document's code page.
constexpr CharsetCodePage CharsetCodePages[] = {
    {0, RtfCodePage::Windows1252},
    {2, RtfCodePage::Symbol},
    // Macintosh sets
    {77, RtfCodePage::MacRoman},
    {78, 10001}, // Japanese
    {79, 10003}, // Korean
    {80, 10008}, // Chinese, simplified (GB 2312)
    {81, 10002}, // Chinese, traditional (Big5)
    {82, 1361},  // Korean Johab, which old Macintosh programs wrote
    {83, 10005}, // Hebrew
    {84, 10004}, // Arabic
    {85, 10006}, // Greek
    {86, 10081}, // Turkish
    {87, 10021}, // Thai
    {88, 10029}, // Eastern European
    {89, 10007}, // Cyrillic
    // Windows sets
    {128, 932},                // Japanese (Shift-JIS)
    {129, 949},                // Korean (Hangul)
    {130, 1361},               // Korean (Johab)
    {134, 936},                // Chinese, simplified (GB 2312)
    {136, 950},                // Chinese, traditional (Big5)
    {161, 1253},               // Greek
    {162, 1254},               // Turkish
    {163, 1258},               // Vietnamese
    {177, 1255},               // Hebrew
    {178, 1256},               // Arabic
    {179, 1256},               // traditional Arabic, of old Windows programs
    {180, 1256},               // Arabic user set, likewise
    {181, 1255},               // Hebrew user set, likewise
    {186, 1257},               // Baltic
    {204, 1251},               // Cyrillic
    {222, 874},                // Thai
    {238, 1250},               // Eastern European
    {254, RtfCodePage::Pc437}, // the IBM PC's own
    {255, RtfCodePage::Pc850}, // OEM: the code page of DOS programs in Western Europe
};

struct CodePageConverter {
    int codePage;
    const char* name;
};

// The names of Qt's converters (ICU's, in Qt as Debian builds it) for code pages whose name is not
// "windows-N". Where ICU has no converter for a Macintosh code page, the one that puts the
// script's letters where the Macintosh one has them stands in; only the few signs that Apple
// added come out wrong. Johab (1361) has no converter at all: its text reads as Windows-1252,
// which keeps the ASCII part.
constexpr CodePageConverter Converters[] = {
    {874, "windows-874"},
    {932, "Shift_JIS"},
    {936, "GBK"},
    {949, "windows-949"},
    {950, "Big5"},
    {RtfCodePage::MacRoman, "macintosh"},
    {10001, "Shift_JIS"},    // Mac Japanese is Shift_JIS with Apple's additions
    {10002, "Big5"},         // Mac traditional Chinese is Big5 with Apple's additions
    {10003, "windows-949"},  // Mac Korean is EUC-KR, which code page 949 contains
    {10004, "ISO-8859-6"},   // Mac Arabic has its letters where ISO 8859-6 has them
    {10005, "windows-1255"}, // Mac Hebrew has its letters where Windows-1255 has them
    {10006, "x-mac-greek"},
    {10007, "x-mac-cyrillic"},
    {10008, "GBK"},         // Mac simplified Chinese is EUC-CN, which GBK contains
    {10021, "windows-874"}, // Mac Thai has its letters where code page 874 has them
    {10029, "x-mac-centraleurroman"},
    {10081, "x-mac-turkish"},
    {65001, "UTF-8"},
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
    for (const auto& entry : Converters) {
        if (entry.codePage == codePage)
            return entry.name;
    }
    // The code pages of DOS (437, 850, 852, 866, ...) are IBM's.
    return (codePage < 1000 ? "IBM" : "windows-") + QByteArray::number(codePage);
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
