/*
 * Rebuilds the notes section at the end of a QTextDocument from its note reference marks. update
 * first removes every earlier section frame, then collects the notes in text order with notesOf.
 * It inserts a new frame at the end and fills it with the footnotes, then the endnotes after a
 * second rule. Each note's RTF body is read into a document of its own, gets its mark through
 * showMark and is copied in with its pictures by insertNote. Last, all of the section's text is
 * marked protected. isSection recognises the frame by its format property, and followsSection
 * finds the paragraph after it.
 */
#include "richtext/NotesSection.h"

#include "richtext/Footnotes.h"
#include "richtext/RichTextProperties.h"
#include "richtext/RtfReader.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QUrl>

namespace NotesSection {

namespace {

struct ShownNote {
    Footnotes::Note note;
    QString mark; // empty for a note with a mark of the author's own
};

void removeSections(QTextDocument& document)
{
    const QList<QTextFrame*> frames = document.rootFrame()->childFrames();
    // Working from the last frame back, each removal leaves the frames that are still to go where
    // they were.
    for (auto it = frames.crbegin(); it != frames.crend(); ++it) {
        if (!isSection(*it))
            continue;
        // Removing the frame with its borders also removes the empty paragraph after it.
        QTextCursor cursor(&document);
        // Taking one position before the first and one after the last removes the frame's own
        // boundaries too, and with them the frame itself, not only its text.
        cursor.setPosition((*it)->firstPosition() - 1);
        cursor.setPosition((*it)->lastPosition() + 1, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
}

QList<ShownNote> notesOf(const QTextDocument& document)
{
    QList<ShownNote> notes;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!Footnotes::isReference(format))
                continue;
            const Footnotes::Note note = Footnotes::noteOf(format);
            // Qt joins neighbouring characters of equal format into one fragment, so one fragment
            // can hold several references; when isUnnumbered holds for its text, each character
            // adds one note.
            if (Footnotes::isUnnumbered(fragment.text())) {
                for (int i = 0; i < fragment.length(); ++i)
                    notes.append({note, QString()});
            } else {
                notes.append({note, fragment.text()});
            }
        }
    }
    return notes;
}

// The note's own numbers show its mark as it stands in the text; a numbered note that has no
// number of its own gets one in front.
void showMark(QTextDocument& body, const QString& mark)
{
    if (mark.isEmpty())
        return;
    // The numbers are all found first and then replaced from the last back, so a mark longer or
    // shorter than a number does not shift the positions of those still waiting.
    QList<QTextFragment> numbers;
    for (QTextBlock block = body.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (Footnotes::isNumber(it.fragment().charFormat()))
                numbers.append(it.fragment());
        }
    }
    QTextCursor cursor(&body);
    // A body without a number gets the mark as superscript at its start and then a space without
    // formatting: the mark "3" gives "³ " before the note's text.
    if (numbers.isEmpty()) {
        QTextCharFormat raised;
        raised.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        cursor.insertText(mark, raised);
        cursor.insertText(QStringLiteral(" "), QTextCharFormat());
        return;
    }
    for (auto it = numbers.crbegin(); it != numbers.crend(); ++it) {
        cursor.setPosition(it->position());
        cursor.setPosition(it->position() + it->length(), QTextCursor::KeepAnchor);
        // Inserting over the selection replaces the number and keeps its character format.
        cursor.insertText(mark, it->charFormat());
    }
}

void insertNote(QTextCursor& cursor, const ShownNote& shown)
{
    QTextDocument body;
    // A note whose body cannot be read is left out of the section.
    if (!RtfReader::read(shown.note.body, body).ok())
        return;
    showMark(body, shown.mark);
    // The new paragraph takes the format of the body's first paragraph; without it the note would
    // join the paragraph before it, the rule or the previous note.
    cursor.insertBlock(body.begin().blockFormat(), QTextCharFormat());
    cursor.insertFragment(QTextDocumentFragment(&body));
    // Pictures are resources of the note's document; the section shows them too.
    QTextDocument* document = cursor.document();
    for (QTextBlock block = body.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            // The image name is the key in both documents, so the copied text finds the copied
            // picture by the same name.
            const QUrl name(format.toImageFormat().name());
            document->addResource(QTextDocument::ImageResource, name,
                                  body.resource(QTextDocument::ImageResource, name));
        }
    }
}

QTextBlockFormat ruleFormat()
{
    QTextBlockFormat format;
    // The paragraph with this format draws a rule 30% of the width wide, 12 below the text before
    // it.
    format.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                       QTextLength(QTextLength::PercentageLength, 30));
    format.setTopMargin(12);
    return format;
}

} // namespace

void update(QTextDocument& document)
{
    // Removing comes first, so a document whose last note is gone ends up with no section at all.
    removeSections(document);
    const QList<ShownNote> notes = notesOf(document);
    if (notes.isEmpty())
        return;
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    QTextFrameFormat frameFormat;
    frameFormat.setProperty(RichTextProperty::NotesSection, true);
    QTextFrame* section = cursor.insertFrame(frameFormat);
    cursor.setBlockFormat(ruleFormat());
    // Two passes over the notes give all footnotes first, then all endnotes, each in the order of
    // their marks.
    for (const bool endnotes : {false, true}) {
        bool first = true;
        for (const ShownNote& shown : notes) {
            if (shown.note.endnote != endnotes)
                continue;
            // The second rule is added only when footnotes already stand in the section; with
            // endnotes alone, the frame's first rule paragraph heads them.
            if (first && endnotes && cursor.position() != section->firstPosition())
                cursor.insertBlock(ruleFormat(), QTextCharFormat());
            first = false;
            insertNote(cursor, shown);
        }
    }
    QTextCharFormat locked;
    locked.setProperty(RichTextProperty::Protected, true);
    // The whole frame becomes protected, so the editor refuses changes to the shown notes.
    cursor.setPosition(section->firstPosition());
    cursor.setPosition(section->lastPosition(), QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(locked);
}

bool isSection(const QTextFrame* frame)
{
    return frame && frame->frameFormat().boolProperty(RichTextProperty::NotesSection);
}

bool followsSection(const QTextBlock& block)
{
    // The block must be empty (a length of 1 is only its paragraph end), the document's last
    // block, and have a block before it.
    if (block.length() != 1 || block.next().isValid() || !block.previous().isValid())
        return false;
    // The block before it may lie in a frame nested inside the section, so the search climbs
    // through the parent frames.
    for (const QTextFrame* frame = QTextCursor(block.previous()).currentFrame(); frame;
         frame = frame->parentFrame()) {
        if (isSection(frame))
            return true;
    }
    return false;
}

} // namespace NotesSection
