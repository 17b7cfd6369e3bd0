/*
 * Turns one slot's content field into a SlotContent by the kind Content::Classify finds: plain
 * text kept as it is, HTML written to a temporary page, a rich text file loaded and reduced to its
 * visible text, and a web page or other file of rtfQuestions referred to by its path. HTML that
 * cannot be written and a rich text file that cannot be loaded become Kind::Missing and are shown
 * as the field's text. Each kind sets text and displayText from one source, so the typed-answer
 * check compares with what the learner sees.
 */
#include "lesson/SlotContent.h"

#include "platform/Ansi.h"
#include "platform/SymbolFont.h"
#include "questionnaire/Content.h"
#include "richtext/HiddenText.h"
#include "richtext/RichTextFile.h"

#include <QFile>
#include <QTextDocument>

namespace {

// The page of HTML content is a temporary file, written anew each time the question is shown:
// a plain write will do, without the flush to the disk of a file that must survive a crash.
bool writeTemporaryPage(const QString& path, const QByteArray& html)
{
    // Truncate drops the rest of a longer page left from an earlier question; a short write counts
    // as failure.
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(html) == html.size();
}

// The shared path for plain and failed content: text is the field unchanged, displayText decodes
// it through the Symbol font's characters or the normal conversion.
SlotContent asText(SlotContent content, SlotContent::Kind kind, bool symbolFont)
{
    content.kind = kind;
    content.text = content.field;
    content.displayText =
        symbolFont ? SymbolFont::toUnicode(content.field) : Ansi::toUnicode(content.field);
    return content;
}

} // namespace

SlotContent PrepareSlot(const QByteArray& field, int slot, const SlotPlaces& places,
                        bool symbolFont)
{
    SlotContent content;
    content.field = field;
    const Content::Classified classified = Content::Classify(field, places.rtfQuestions);
    switch (classified.kind) {
    case Content::Kind::PlainText:
        return asText(content, SlotContent::Kind::PlainText, symbolFont);
    case Content::Kind::Html: {
        // The page name depends on the slot number; an empty pages folder is tested on the next
        // line before anything is written.
        const QString file = places.pagesFolder + Content::HtmlFileName(slot);
        if (places.pagesFolder.isEmpty() || !writeTemporaryPage(file, field))
            return asText(content, SlotContent::Kind::Missing, symbolFont);
        // HTML is never decoded through the Symbol font, so false is passed even for a slot in
        // that font.
        content = asText(content, SlotContent::Kind::Html, false);
        content.htmlFile = file;
        content.zoomTarget = file;
        return content;
    }
    case Content::Kind::RichTextFile: {
        auto document = std::make_shared<QTextDocument>();
        if (!RichTextFile::load(classified.filePath, *document).result.ok())
            return asText(content, SlotContent::Kind::Missing, symbolFont);
        content.kind = SlotContent::Kind::RichTextFile;
        content.displayText = HiddenText::visibleText(*document);
        // Here text is derived from displayText, the reverse of the other kinds, so hidden text is
        // left out of both.
        content.text = Ansi::fromUnicode(content.displayText);
        content.document = std::move(document);
        // The zoom button opens the rich text file itself, not the reduced text.
        content.zoomTarget = classified.filePath;
        return content;
    }
    case Content::Kind::WebPageFile:
        content = asText(content, SlotContent::Kind::HtmlFile, false);
        content.htmlFile = classified.filePath;
        content.zoomTarget = classified.filePath;
        return content;
    case Content::Kind::OtherFile:
        content.kind = SlotContent::Kind::OtherFile;
        // The field names a file in rtfQuestions; the prefix makes the shown text a link to it.
        content.text = "file:rtfQuestions\\" + field;
        content.displayText = Ansi::toUnicode(content.text);
        content.zoomTarget = classified.filePath;
        return content;
    }
    // Reached only for a kind value outside the cases above, which is then shown as plain text.
    return asText(content, SlotContent::Kind::PlainText, symbolFont);
}
