/*
 * Gives a slot's shown text for a content field, choosing by the kind Content::Classify finds.
 */
#include "lesson/ShownText.h"

#include "platform/Ansi.h"
#include "questionnaire/Content.h"
#include "richtext/HiddenText.h"
#include "richtext/RichTextFile.h"

#include <QTextDocument>

QByteArray ShownText(const QByteArray& field, const QString& rtfQuestionsFolder)
{
    const Content::Classified content = Content::Classify(field, rtfQuestionsFolder);
    switch (content.kind) {
    case Content::Kind::RichTextFile: {
        QTextDocument document;
        // A rich text file that cannot be loaded falls back to the field's own bytes.
        if (!RichTextFile::load(content.filePath, document).result.ok())
            return field;
        // The visible text goes back into the questionnaire's bytes, so typed answers compare in
        // one encoding.
        return Ansi::fromUnicode(HiddenText::visibleText(document));
    }
    case Content::Kind::OtherFile:
        return "file:rtfQuestions\\" + field;
    default:
        return field;
    }
}
