#include "composer/FieldEncoding.h"

#include "platform/Ansi.h"
#include "platform/SymbolFont.h"

FieldEncoding FieldEncoding::forFont(QStringView fontName)
{
    FieldEncoding encoding;
    encoding.m_symbol = SymbolFont::isSymbolFont(fontName);
    return encoding;
}

QString FieldEncoding::toText(QByteArrayView bytes) const
{
    return m_symbol ? SymbolFont::toUnicode(bytes) : Ansi::toUnicode(bytes);
}

QByteArray FieldEncoding::toBytes(QStringView text) const
{
    return m_symbol ? SymbolFont::fromUnicode(text) : Ansi::fromUnicode(text);
}

bool FieldEncoding::canHold(QStringView text) const
{
    if (!m_symbol)
        return Ansi::canEncodeAll(text);
    // The Symbol mapping stores what it does not know through Windows-1252, so a character is
    // held when it is one of the font's own or one that Windows-1252 holds.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar character = text[i];
        if (character.isSurrogate())
            return false;
        const char byte = SymbolFont::fromUnicode(text.sliced(i, 1)).front();
        if (byte == Ansi::ReplacementByte && character != QLatin1Char(Ansi::ReplacementByte))
            return false;
    }
    return true;
}
