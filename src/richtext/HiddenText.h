#pragma once

#include <QString>
#include <QTextCharFormat>

class QTextDocument;

// Hidden text (RTF \v): a teacher's note in a question that the learner must not see, on the
// screen or on paper, yet that survives opening and saving the document.
//
// Qt's layout has no hidden characters: every character of a QTextDocument is laid out, printed
// and part of toPlainText(). So a run of hidden text is not put into the document as characters.
// It becomes one object replacement character (U+FFFC) whose format has the object type
// HiddenTextObjectType and carries the run's text in RichTextProperty::HiddenText, beside the
// run's own character format (font, bold, ...). No handler is registered for that object type, so
// the layout gives it no width and draws nothing: it is not shown and not printed. The hidden
// words are not part of toPlainText(); only the U+FFFC that stands for them is, and visibleText()
// leaves that out too. The character moves with its place in the text: deleting it deletes the
// hidden text, copying it copies the hidden text, and the writer writes it back as {\v ...}.
namespace HiddenText {

QTextCharFormat objectFormat(QTextCharFormat format, const QString& hiddenText);

bool isHiddenObject(const QTextCharFormat& format);
QString textOf(const QTextCharFormat& format);

// The document's plain text as the reader sees it: toPlainText() without the characters that
// stand for hidden text and for the invisible references of notes (Footnotes.h).
QString visibleText(const QTextDocument& document);

} // namespace HiddenText
