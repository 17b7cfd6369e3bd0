/*
 * Converts between Windows-1252 bytes and Unicode through one 32-entry table for bytes 0x80 to
 * 0x9F, every other byte being its own code point. Decoding indexes the table directly. Encoding
 * goes through byteOf, which searches the same table, so each decoded byte encodes back to the
 * byte it came from.
 */
#include "platform/Ansi.h"

#include "platform/ByteMapping.h"

#include <QList>

#include <algorithm>
#include <array>

namespace {

// Bytes 0x80 to 0x9F; every other byte has the code point of its own value.
// clang-format off
constexpr std::array<char16_t, 32> HighControlBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 0x98
};
// clang-format on

int byteOf(char32_t codePoint)
{
    // Code points that are their own byte need no lookup; this range includes 0xA0 to 0xFF.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return int(codePoint);
    // This is a linear search over the 32 entries; a code point that is not one of them gives -1,
    // whether it lies from 0x80 to 0x9F or above 0xFF.
    for (std::size_t i = 0; i < HighControlBlock.size(); ++i) {
        if (HighControlBlock[i] == codePoint)
            return int(0x80 + i);
    }
    return -1;
}

} // namespace

namespace Ansi {

QChar toUnicode(char byte)
{
    const auto value = static_cast<unsigned char>(byte);
    if (value >= 0x80 && value < 0xA0)
        return QChar(HighControlBlock[value - 0x80]);
    return QChar(value);
}

QString toUnicode(QByteArrayView bytes)
{
    return mapEachByte(bytes, [](char byte) { return toUnicode(byte); });
}

QByteArray fromUnicode(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    // toUcs4 joins each surrogate pair into one code point, so the reserve above is an upper
    // bound.
    for (const char32_t codePoint : text.toUcs4()) {
        const int byte = byteOf(codePoint);
        bytes.append(byte < 0 ? ReplacementByte : char(byte));
    }
    return bytes;
}

bool canEncode(char32_t codePoint)
{
    return byteOf(codePoint) >= 0;
}

bool canEncodeAll(QStringView text)
{
    // An empty text gives true.
    const QList<uint> codePoints = text.toUcs4();
    return std::all_of(codePoints.cbegin(), codePoints.cend(),
                       [](uint codePoint) { return canEncode(char32_t(codePoint)); });
}

QByteArray toLower(QByteArrayView bytes)
{
    QByteArray lower(bytes.data(), bytes.size());
    for (char& byte : lower) {
        const auto value = static_cast<unsigned char>(byte);
        // Capitals move up by 0x20, so 'A' 0x41 becomes 0x61 and 0xC0 becomes 0xE0, while 0xD7
        // stays; every other byte passes unchanged.
        if ((value >= 'A' && value <= 'Z') || (value >= 0xC0 && value <= 0xDE && value != 0xD7))
            byte = char(value + 0x20);
        else if (value == 0x8A || value == 0x8C || value == 0x8E)
            byte = char(value + 0x10);
        else if (value == 0x9F)
            byte = char(0xFF);
    }
    return lower;
}

} // namespace Ansi
