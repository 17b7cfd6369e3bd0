#pragma once

#include <QByteArrayView>
#include <QString>

#include <map>
#include <memory>

class QStringDecoder;

// Code pages of RTF text: the document's \ansicpgN (or its character set, \pc, \pca or \mac)
// and each font's \fcharsetN or \cpgN.
namespace RtfCodePage {

inline constexpr int Windows1252 = 1252;
inline constexpr int Pc437 = 437; // \pc: the IBM PC's own
inline constexpr int Pc850 = 850; // \pca: DOS in Western Europe
inline constexpr int MacRoman = 10000;
// The Symbol character set: bytes are shown as Greek letters and signs (platform/SymbolFont.h).
inline constexpr int Symbol = 42;

// The code page of a font's \fcharsetN; 0 when the charset names none (the document's applies).
// \fcharset0 is Windows-1252 in every document, as Word writes it for Western fonts.
int ofCharset(int charset);

// Characters that the document must not receive from text: control characters other than the
// tab, and the characters that QTextDocument reserves for paragraphs, frames and objects.
bool isReserved(char16_t character);

} // namespace RtfCodePage

// Decodes runs of text bytes in a code page into characters, dropping reserved characters.
// Single-byte code pages other than Windows-1252 and the Symbol set, and the double-byte code
// pages of East Asia, go through Qt's converters; an unknown code page reads as Windows-1252.
class RtfTextDecoder {
public:
    RtfTextDecoder();
    ~RtfTextDecoder();

    void append(QByteArrayView bytes, int codePage, QString& out);

private:
    QStringDecoder* decoderFor(int codePage);

    std::map<int, std::unique_ptr<QStringDecoder>> m_decoders;
};
