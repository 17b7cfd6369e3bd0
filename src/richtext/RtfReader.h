#pragma once

#include "platform/FileResult.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

class QTextCursor;
class QTextDocument;

// Reads the Rich Text Format into a QTextDocument.
//
// The reader is tolerant the way word processors are: unknown control words are skipped, text
// of unknown destinations marked with \* is skipped, unbalanced braces and a truncated end are
// read as far as they go, and groups nested deeper than RtfParser::MaxDepth are skipped. It
// fails only on input that is not RTF at all: input that does not begin with "{\rtf" (after
// blanks).
namespace RtfReader {

bool looksLikeRtf(QByteArrayView bytes);

// Replaces the document's contents with the RTF document and takes its default tab width; the
// document is then unmodified and has nothing to undo.
FileResult read(QByteArrayView rtf, QTextDocument& document);

// Gives the document the default font of an RTF document (\deff) when it has one.
void setDefaultFont(QTextDocument& document, const QString& fontName);

// The HTML page of the RTF document in UTF-8, the same as QTextDocument::toHtml() gives for the
// document that read() reads, written without that document; none when the RTF holds what only
// the document writes (lists, pictures, notes), or is not RTF at all.
std::optional<QByteArray> toHtml(QByteArrayView rtf);

// Inserts the RTF document at the cursor, as a paste does; the cursor ends after it.
FileResult insert(QByteArrayView rtf, QTextCursor& cursor);

} // namespace RtfReader
