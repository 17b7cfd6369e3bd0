#pragma once

#include <QByteArrayView>

// The value of a hexadecimal digit, or -1.
int rtfHexDigit(char c);

// One lexical element of an RTF stream. Views point into the input; nothing is copied.
struct RtfToken {
    enum Kind { End, GroupOpen, GroupClose, ControlWord, ControlSymbol, HexByte, Text };

    Kind kind = End;
    // ControlWord: the word without "\" and parameter; Text: a run of text bytes.
    QByteArrayView text;
    bool hasParameter = false;
    // ControlWord: the parameter, clamped to the range of int.
    int parameter = 0;
    // ControlSymbol: the character after "\" ("\n" for a backslash before a line end);
    // HexByte: the byte of \'hh.
    char symbol = 0;
};

// Splits RTF into tokens, one at a time, over the bytes as they are. Line ends between tokens
// are dropped, as RTF says; a text run ends at a line end or at "\", "{" or "}".
class RtfTokenizer {
public:
    explicit RtfTokenizer(QByteArrayView input);

    RtfToken next();

    // The bytes of \binN: the next `length` bytes, fewer when the input ends before.
    QByteArrayView takeBinary(qint64 length);

    bool atEnd() const { return m_pos == m_end; }

private:
    RtfToken afterBackslash();

    const char* m_pos;
    const char* m_end;
};
