#pragma once

#include <QByteArray>
#include <QString>
#include <QTextCharFormat>

// Footnotes and endnotes (RTF \footnote, \footnote\ftnalt).
//
// QTextDocument has no notes, so a note travels with its reference mark: the mark is a run of
// text whose format has the object type NoteReferenceObjectType and carries the whole note,
// its text as an RTF document of its own (RichTextProperty::NoteBody) and its kind. A numbered
// mark is the note's number as visible text ("1", "ii"); a note with a mark of the author's own
// (RTF without \chftn) is carried by one invisible U+FFFC, the mark itself being ordinary text.
// Because the note lives in the mark's format, copying the mark copies the note and deleting it
// deletes the note. Qt lays out only U+FFFC as an object, so a numbered mark shows as text;
// and text typed right after a mark does not become part of it, because QTextCursor::insertText
// drops the object type of the format it takes over.
//
// A note's own number inside its text (RTF \chftn in the note) is a run with the object type
// NoteNumberObjectType. The reader shows the notes to the reader of the document in a section
// at the end (NotesSection.h).
namespace Footnotes {

enum class NumberStyle : quint8 { Arabic, LowerAlpha, UpperAlpha, LowerRoman, UpperRoman, Chicago };

struct Numbering {
    NumberStyle style = NumberStyle::Arabic;
    int start = 1;
};

// Word numbers footnotes 1, 2, 3 and endnotes i, ii, iii unless the document says otherwise.
inline constexpr Numbering FootnoteDefault{NumberStyle::Arabic, 1};
inline constexpr Numbering EndnoteDefault{NumberStyle::LowerRoman, 1};

// The mark of note `number` (counted from 1) in `style`: "3", "c", "C", "iii", "III", "‡".
QString numberText(NumberStyle style, int number);

struct Note {
    QByteArray body; // the note's text as an RTF document
    bool endnote = false;
    Numbering numbering;
};

// `format` made into the format of a reference mark that carries `note`.
QTextCharFormat referenceFormat(QTextCharFormat format, const Note& note);
// `format` made into the format of a note's own number.
QTextCharFormat numberFormat(QTextCharFormat format);

bool isReference(const QTextCharFormat& format);
bool isNumber(const QTextCharFormat& format);
// The note that a reference mark carries.
Note noteOf(const QTextCharFormat& format);

// The text of a reference mark that is no number: the note has a mark of the author's own.
inline bool isUnnumbered(QStringView markText)
{
    return markText.startsWith(QChar::ObjectReplacementCharacter);
}

} // namespace Footnotes
