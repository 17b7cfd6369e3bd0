/*
 * Checks that the tokenizer splits RTF into group marks, control words with an optional number,
 * control symbols, hex bytes and text runs, and that raw binary is taken by count. The tokens
 * helper pulls tokens until End and writes each one back as text, so each case compares as one
 * list of strings.
 */
#include "richtext/RtfTokenizer.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

namespace {

// The tokens as text: "{", "}", "\word", "\wordN", "\'hh", "\c" and "text".
QStringList tokens(QByteArrayView rtf)
{
    RtfTokenizer tokenizer(rtf);
    QStringList out;
    for (RtfToken token = tokenizer.next(); token.kind != RtfToken::End; token = tokenizer.next()) {
        switch (token.kind) {
        case RtfToken::GroupOpen:
            out << "{";
            break;
        case RtfToken::GroupClose:
            out << "}";
            break;
        case RtfToken::ControlWord:
            // The parameter is printed only when present, so \b and \b0 stay apart.
            out << "\\" + QString::fromLatin1(token.text) +
                       (token.hasParameter ? QString::number(token.parameter) : QString());
            break;
        case RtfToken::ControlSymbol:
            out << "\\" + QString(QChar::fromLatin1(token.symbol));
            break;
        case RtfToken::HexByte:
            // Printed as two lowercase hex digits, so \'E9 and \'e9 give the same string.
            out << QStringLiteral("\\'%1").arg(static_cast<unsigned char>(token.symbol), 2, 16,
                                               QChar(u'0'));
            break;
        case RtfToken::Text:
            out << QString::fromLatin1(token.text);
            break;
        case RtfToken::End:
            break;
        }
    }
    return out;
}

} // namespace

TEST(RtfTokenizer, SplitsRtfIntoTokens)
{
    // The space after \b ends the word and is dropped, while a second space stays in the text. CR
    // and LF drop out. \'4x takes one hex digit and \'zz takes none. A parameter that is too large
    // is held at 2147483647, or at -2147483647 when negative.
    const struct {
        std::string rtf;
        QStringList expected;
    } cases[] = {
        {"{\\rtf1 Hello}", {"{", "\\rtf1", "Hello", "}"}},
        {"\\b0\\fi-360 x", {"\\b0", "\\fi-360", "x"}},
        {"\\b  two", {"\\b", " two"}},
        {"\\par\r\nnext", {"\\par", "next"}},
        {"a\r\nb", {"a", "b"}},
        {"\\'e9\\'E9\\'4x\\'zz", {"\\'e9", "\\'e9", "\\'04", "x", "zz"}},
        {"\\*\\~\\{\\\\", {"\\*", "\\~", "\\{", "\\\\"}},
        {"\\\r\nx", {"\\\n", "x"}},
        {"\\u-3913?", {"\\u-3913", "?"}},
        {"\\-x", {"\\-", "x"}},
        {"\\abc-", {"\\abc", "-"}},
        {"\\", {}},
        {"\\fs" + std::string(300, '9') + " x", {"\\fs2147483647", "x"}},
        {"\\li-" + std::string(300, '9'), {"\\li-2147483647"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rtf);
        EXPECT_EQ(tokens(QByteArrayView(c.rtf.data(), qsizetype(c.rtf.size()))), c.expected);
    }
}

TEST(RtfTokenizer, BinaryDataIsTakenAsItIsAndNeverBeyondTheEnd)
{
    // The space after \bin3 ends the word, so the three bytes taken are "{}\" as raw data, with no
    // group or symbol read from them. Reading then goes on at "rest".
    RtfTokenizer tokenizer("\\bin3 {}\\rest");
    ASSERT_EQ(tokenizer.next().kind, RtfToken::ControlWord);
    EXPECT_EQ(tokenizer.takeBinary(3), QByteArrayView("{}\\"));
    EXPECT_EQ(tokenizer.next().text, QByteArrayView("rest"));
    EXPECT_TRUE(tokenizer.takeBinary(1000000000).isEmpty());
    RtfTokenizer negative("xyz");
    // A negative count gives an empty view and leaves "xyz" unread.
    EXPECT_TRUE(negative.takeBinary(-5).isEmpty());
    EXPECT_EQ(negative.next().text, QByteArrayView("xyz"));
}
