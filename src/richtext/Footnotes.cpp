/*
 * Turns a note's number into its visible mark in one of six styles, and keeps a whole note inside
 * the character format of its reference mark. referenceFormat writes the body, kind and numbering
 * as format properties and noteOf reads them back. noteOf falls back to defaults for what is
 * missing and clamps an out-of-range style. numberFormat, isReference and isNumber tag and
 * recognise runs by object type only.
 */
#include "richtext/Footnotes.h"

#include "richtext/RichTextProperties.h"

#include <algorithm>

namespace Footnotes {

namespace {

// The letter cycles and the count grows each round: 28 gives index 1 and repeat 2, so "bb"; the
// run is capped at 100 characters.
QString letters(int number, char16_t a)
{
    // Word counts a..z, then aa..zz, then aaa..zzz.
    const int index = (number - 1) % 26;
    const int repeat = (number - 1) / 26 + 1;
    return QString(std::min(repeat, 100), QChar(char16_t(a + index)));
}

// Greedy from the largest value: 1994 takes m, cm, xc and iv, giving "mcmxciv".
QString roman(int number)
{
    static constexpr struct {
        int value;
        const char* digits;
    } Digits[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"},
                  {90, "xc"},  {50, "l"},   {40, "xl"}, {10, "x"},   {9, "ix"},
                  {5, "v"},    {4, "iv"},   {1, "i"}};
    QString text;
    for (const auto& digit : Digits) {
        while (number >= digit.value) {
            text += QLatin1String(digit.digits);
            number -= digit.value;
        }
    }
    return text;
}

// Four signs in turn, one more of each per round: 5 gives "**" and 6 gives two daggers; capped at
// 100 signs.
QString chicago(int number)
{
    static constexpr char16_t Signs[] = {u'*', u'\u2020', u'\u2021', u'\u00A7'};
    const int repeat = (number - 1) / 4 + 1;
    return QString(std::min(repeat, 100), QChar(Signs[(number - 1) % 4]));
}

} // namespace

QString numberText(NumberStyle style, int number)
{
    // The styles below only ever see numbers from 1 to 3999.
    if (number < 1 || number > 3999)
        return QString::number(number); // beyond what letters and Roman numerals are made for
    switch (style) {
    case NumberStyle::LowerAlpha:
        return letters(number, u'a');
    case NumberStyle::UpperAlpha:
        return letters(number, u'A');
    case NumberStyle::LowerRoman:
        return roman(number);
    case NumberStyle::UpperRoman:
        return roman(number).toUpper();
    case NumberStyle::Chicago:
        return chicago(number);
    case NumberStyle::Arabic:
        break;
    }
    return QString::number(number);
}

QTextCharFormat referenceFormat(QTextCharFormat format, const Note& note)
{
    format.setObjectType(NoteReferenceObjectType);
    format.setProperty(RichTextProperty::NoteBody, note.body);
    format.setProperty(RichTextProperty::NoteIsEndnote, note.endnote);
    format.setProperty(RichTextProperty::NoteNumberStyle, int(note.numbering.style));
    format.setProperty(RichTextProperty::NoteNumberStart, note.numbering.start);
    return format;
}

QTextCharFormat numberFormat(QTextCharFormat format)
{
    format.setObjectType(NoteNumberObjectType);
    return format;
}

bool isReference(const QTextCharFormat& format)
{
    return format.objectType() == NoteReferenceObjectType;
}

bool isNumber(const QTextCharFormat& format)
{
    return format.objectType() == NoteNumberObjectType;
}

Note noteOf(const QTextCharFormat& format)
{
    Note note;
    // Any other format yields a default note: an empty body, a footnote, Arabic from 1.
    if (!isReference(format))
        return note;
    note.body = format.property(RichTextProperty::NoteBody).toByteArray();
    note.endnote = format.boolProperty(RichTextProperty::NoteIsEndnote);
    const int style = format.intProperty(RichTextProperty::NoteNumberStyle);
    // A stored style beyond the enum, such as 9, reads as Chicago, and a negative one reads as
    // Arabic.
    note.numbering.style = NumberStyle(std::clamp(style, 0, int(NumberStyle::Chicago)));
    // intProperty gives 0 for a missing property, so the absent case is checked to keep the start
    // at 1.
    note.numbering.start = format.hasProperty(RichTextProperty::NoteNumberStart)
                               ? format.intProperty(RichTextProperty::NoteNumberStart)
                               : 1;
    return note;
}

} // namespace Footnotes
