#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QTextDocument;

// What one slot of the test window (the question, answers A to D) shows for its content field,
// decided once, so that the window only shows it and the typed-answer check compares with exactly
// what is shown.
struct SlotContent {
    enum class Kind {
        PlainText,    // the field as text
        Html,         // a line of HTML, shown from its temporary file
        RichTextFile, // a rich text document of rtfQuestions
        HtmlFile,     // a web page of rtfQuestions
        OtherFile,    // any other file of rtfQuestions, shown as a link and opened by its program
        Missing,      // content that could not be read or written: shown as the field's text
    };

    Kind kind = Kind::PlainText;
    // The field as it stands in the questionnaire (after mixing).
    QByteArray field;
    // The slot's text in the questionnaire's bytes: the plain text of a rich text document (hidden
    // text left out), "file:rtfQuestions\" and the name for another file, the field otherwise.
    // Answers C and D are offered when theirs is not empty, and typed answers are checked
    // against it.
    QByteArray text;
    // `text` as the learner reads it: through the Symbol font's characters where the slot shows
    // the questionnaire's special font "Symbol" (never for the content of a file).
    QString displayText;
    // The page of an HTML view: the web page of rtfQuestions, or the temporary file of HTML
    // content.
    QString htmlFile;
    // The document of a rich text file, read once.
    std::shared_ptr<const QTextDocument> document;
    // What the slot's zoom button opens with its program; empty: the button is disabled.
    QString zoomTarget;
};

struct SlotPlaces {
    QString rtfQuestions; // the questionnaire's rtfQuestions folder, ending with "/"
    // The folder of the test's own temporary pages, ending with "/"; empty when the test has none.
    QString pagesFolder;
};

// Decides what slot `slot` (0 the question, 1 to 4 the answers) shows for `field`. HTML content
// is written to the slot's temporary page in the pages folder, replacing the one of the question
// shown before; without a pages folder it is shown as the field's text.
SlotContent PrepareSlot(const QByteArray& field, int slot, const SlotPlaces& places,
                        bool symbolFont);
