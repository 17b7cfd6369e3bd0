#pragma once

#include <QByteArrayView>
#include <QString>

// Text from single-byte characters, one character for each byte, as `characterOf` shows it.
template <typename CharacterOf> QString mapEachByte(QByteArrayView bytes, CharacterOf characterOf)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes)
        *out++ = characterOf(byte);
    return text;
}
