/*
 * Builds the RTF benchmark document from a fixed word list with no randomness, so every call
 * returns the same bytes. sentence picks words by arithmetic on a seed, and table emits 300
 * bordered three-column rows. rtfBenchDocument writes the font and colour tables, then 12,400
 * formatted paragraphs, with one table inserted a third of the way in and another at two thirds.
 */
#include "RtfBenchDocument.h"

#include <QString>

namespace {

constexpr int Paragraphs = 12400;
constexpr int TableRows = 300;

const char* const Words[] = {"photosynthesis", "the",     "leaf",  "turns",   "light",
                             "into",           "sugar",   "and",   "oxygen",  "while",
                             "roots",          "carry",   "water", "upwards", "through",
                             "xylem",          "vessels", "of",    "every",   "plant"};

QByteArray sentence(int seed, int words)
{
    QByteArray text;
    for (int i = 0; i < words; ++i) {
        // Stepping by 13, which shares no factor with the 20 words, means no word repeats within a
        // sentence; e.g. seed 2, i 1 gives (14 + 13) % 20 = 7, "and".
        text += Words[(seed * 7 + i * 13) % std::size(Words)];
        text += ' ';
    }
    return text;
}

QByteArray table(int seed)
{
    QByteArray rtf;
    for (int row = 0; row < TableRows; ++row) {
        rtf += "\\trowd\\trgaph108\\clbrdrt\\brdrs\\clbrdrb\\brdrs\\cellx2000\\clbrdrt\\brdrs"
               "\\clbrdrb\\brdrs\\cellx5000\\clbrdrt\\brdrs\\clbrdrb\\brdrs\\cellx8000\n";
        for (int column = 0; column < 3; ++column) {
            const QByteArray text = column == 0
                                        ? QByteArray("{\\b " + QByteArray::number(seed + row) + "}")
                                        : sentence(seed + row + column, 4);
            // column is 0 to 2, so the cells use fonts f0, f1 and f2; the first cell holds the
            // bold row number.
            rtf += "\\pard\\intbl{\\f" + QByteArray::number(column % 3) + ' ' + text + "}\\cell\n";
        }
        rtf += "\\row\n";
    }
    return rtf;
}

} // namespace

QByteArray rtfBenchDocument()
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
                     "{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}"
                     "{\\f2\\fmodern Courier New;}{\\f3\\fswiss\\fcharset204 Arial Cyr;}}\n"
                     "{\\colortbl;\\red192\\green0\\blue0;\\red0\\green96\\blue0;"
                     "\\red0\\green0\\blue160;\\red255\\green255\\blue0;}\n";
    // Room for about 5 MB plus slack, so the many appends below rarely reallocate.
    rtf.reserve(5 * 1024 * 1024 + 65536);
    for (int p = 0; p < Paragraphs; ++p) {
        // With 12,400 paragraphs this is p 4133 and 8266, each table seeded with its paragraph
        // number.
        if (p == Paragraphs / 3 || p == 2 * Paragraphs / 3)
            rtf += table(p);
        rtf += "\\pard\\sa120";
        if (p % 10 == 0)
            rtf += "\\qc";
        rtf += QByteArray("{\\f") + QByteArray::number(p % 3) + "\\fs" +
               QByteArray::number(20 + 2 * (p % 4)) + ' ' + sentence(p, 12) + "{\\b " +
               sentence(p + 1, 4) + "}" + sentence(p + 2, 6) + "{\\i " + sentence(p + 3, 5) +
               "}{\\cf" + QByteArray::number(1 + p % 3) + ' ' + sentence(p + 4, 5) +
               "}caf\\'e9 \\u8364? \\u945?\\u946?\\u947? {\\f3 \\'c0\\'c1} " +
               "{\\b\\i\\highlight4 " + sentence(p + 5, 3) + "}" + sentence(p + 6, 10) + "}\\par\n";
    }
    rtf += "}\n";
    return rtf;
}
