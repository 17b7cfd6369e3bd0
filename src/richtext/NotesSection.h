#pragma once

class QTextBlock;
class QTextDocument;
class QTextFrame;

// The notes of a document shown where its reader looks for them. A QTextDocument has no page
// foot, so the notes follow the text: a frame at the end of the document, after a rule, holds
// the footnotes and then, after another rule, the endnotes, each with its number, in the order
// of their marks. The frame is made from the notes that the reference marks carry
// (Footnotes.h): it is only a view of them, so its text is protected, and the writer leaves it
// out (as well as the empty paragraph that Qt keeps after a frame at the end of a document).
namespace NotesSection {

// Makes the section anew from the document's reference marks, or removes it when the document
// has no notes. The reader calls it after reading; the editor may call it after changes.
void update(QTextDocument& document);

bool isSection(const QTextFrame* frame);

// The empty last paragraph that follows the section.
bool followsSection(const QTextBlock& block);

} // namespace NotesSection
