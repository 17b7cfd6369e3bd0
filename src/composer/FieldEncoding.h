#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// How an entry field of the composer shows the bytes of a questionnaire line: through Windows-1252,
// or, for a field in the "Symbol" font, as the Greek letters and signs that font draws for them.
// What the author types is stored back through the same mapping.
class FieldEncoding {
public:
    // The encoding of a field in the font `fontName`.
    static FieldEncoding forFont(QStringView fontName);

    bool isSymbol() const { return m_symbol; }

    QString toText(QByteArrayView bytes) const;
    // A character that the encoding cannot hold becomes Ansi::ReplacementByte.
    QByteArray toBytes(QStringView text) const;
    // Whether every character of `text` has a byte in this encoding.
    bool canHold(QStringView text) const;
    // What `text` shows once stored and read back: for the "Symbol" font a typed Latin letter
    // shows as the Greek letter of its byte, as the font draws it.
    QString asStored(QStringView text) const { return toText(toBytes(text)); }

    bool operator==(const FieldEncoding&) const = default;

private:
    bool m_symbol = false;
};
