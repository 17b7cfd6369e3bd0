#pragma once

#include "platform/FileResult.h"
#include "richtext/PlainText.h"

#include <QString>

class QTextDocument;

// How a document file was read, so that it can be written back the same way.
struct RichTextFormat {
    enum Kind { Rich, Plain };
    Kind kind = Rich;
    TextEncoding encoding = TextEncoding::Windows1252; // for plain text
};

// The rich text editor's document files. The extension decides the format: "txt" (in any letter
// case) means plain text, every other extension rich text (RTF). A file that cannot be read in
// the format its extension names is read in the other one: a rich text file that does not begin
// with "{\rtf" (after blanks) as plain text, a plain text file with NUL bytes as rich text. When
// both fail, or the file cannot be read at all, the load fails with "Failed to Load Stream".
namespace RichTextFile {

inline constexpr char FailedToLoadStream[] = "Failed to Load Stream";

bool isPlainTextName(const QString& path);

struct LoadResult {
    FileResult result = FileResult::success();
    RichTextFormat format;
};

// On failure the document stays as it was.
LoadResult load(const QString& path, QTextDocument& document);

// The file is written whole or not at all. Plain text that holds characters the file's
// encoding cannot hold is not written; the error names those characters.
FileResult save(const QString& path, const QTextDocument& document, const RichTextFormat& format);

// The format a new file of this name is written in.
RichTextFormat formatForName(const QString& path);

} // namespace RichTextFile
