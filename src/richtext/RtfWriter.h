#pragma once

#include <QByteArray>

class QTextCursor;
class QTextDocument;

// Writes a QTextDocument as RTF 1.9: font, colour and list tables, Windows-1252 text with \uN
// for every other character, paragraphs, lists, tables, pictures (PNG, or the original picture
// that the document could only show as a placeholder), links, and the protected, disabled and
// hidden text of the rich text layer. RtfReader reads back what it writes.
namespace RtfWriter {

QByteArray write(const QTextDocument& document);

// The selection of `cursor` only, as a document of its own.
QByteArray writeSelection(const QTextCursor& cursor);

} // namespace RtfWriter
