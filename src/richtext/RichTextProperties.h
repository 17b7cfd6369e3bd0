#pragma once

#include <QTextFormat>
#include <QtGlobal>

// Format properties that Qt's formats have no field for. They travel with the text through
// editing, copying and fragments like any other format property, and the RTF writer writes them
// back. Every property the rich text layer adds is named here, once.
namespace RichTextProperty {

enum : int {
    // bool on a QTextCharFormat: the user cannot change or delete the text (RTF \protect). The
    // editor refuses such changes; the reader and writer only carry the flag.
    Protected = QTextFormat::UserProperty + 1,
    // bool on a QTextCharFormat: the text is shown as disabled (RTF \disabled).
    Disabled,
    // QString on a hidden-text object (see HiddenText.h): the hidden text itself (RTF \v).
    HiddenText,
    // QString on a QTextCharFormat: the RTF underline word ("uldb", "ulth", "ulw", ...) when
    // Qt's underline style can only come close to it, so that it is written back unchanged.
    RtfUnderline,
    // On a QTextImageFormat whose picture Qt cannot show (a metafile, a device-independent
    // bitmap, ...): the picture's bytes (QByteArray) and its RTF kind word with parameter, for
    // example "wmetafile8" (QString). The document shows a placeholder; the writer writes the
    // original picture back.
    PictureData,
    PictureKind,
    // int on a QTextListFormat: the RTF list level (\ilvl) of the list's paragraphs.
    ListLevel,
    // int on a QTextListFormat: the number of the list's first item. Qt shows it from Qt 6.6 on
    // (QTextListFormat::setStart, which setListStart() also sets there); with Qt 6.4 the list
    // shows from 1 and the start is kept for the writer and the editor's numbering start box.
    ListStart,
    // On a note reference (see Footnotes.h): the note's text as an RTF document of its own
    // (QByteArray), whether it is an endnote (bool), and how notes of its kind are numbered
    // (Footnotes::NumberStyle as int, and the first number).
    NoteBody,
    NoteIsEndnote,
    NoteNumberStyle,
    NoteNumberStart,
    // bool on a QTextFrameFormat: the frame shows the document's notes and is made from them
    // (see NotesSection.h); it is not part of what is written.
    NotesSection,
};

inline void setListStart(QTextListFormat& format, int start)
{
    format.setProperty(ListStart, start);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    format.setStart(start);
#endif
}

inline int listStart(const QTextListFormat& format)
{
    return format.hasProperty(ListStart) ? format.intProperty(ListStart) : 1;
}

} // namespace RichTextProperty

// The object type of a hidden-text object in a QTextCharFormat (QTextFormat::ObjectType).
inline constexpr int HiddenTextObjectType = QTextFormat::UserObject + 1;
// The object types of a note's reference mark and of a note's number (see Footnotes.h).
inline constexpr int NoteReferenceObjectType = QTextFormat::UserObject + 2;
inline constexpr int NoteNumberObjectType = QTextFormat::UserObject + 3;
