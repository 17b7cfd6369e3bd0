/*
 * Reads RTF bytes in one of three ways: replacing a QTextDocument's contents (read), inserting at
 * a cursor (insert), or turning them straight into HTML (toHtml). Each entry point first checks
 * looksLikeRtf and then runs one RtfParser. The parser writes either through a QTextCursor or into
 * an RtfHtmlWriter. Both cursor paths call NotesSection::update on the document after parsing and
 * inside the same edit block, so the whole load or paste is one edit.
 */
#include "richtext/RtfReader.h"

#include "richtext/Indents.h"
#include "richtext/NotesSection.h"
#include "richtext/RtfHtmlWriter.h"
#include "richtext/RtfParser.h"

#include <QFont>
#include <QTextCursor>
#include <QTextDocument>

namespace {

FileResult notRtf()
{
    return FileResult::failure(QStringLiteral("The file is not a rich text document"));
}

} // namespace

namespace RtfReader {

bool looksLikeRtf(QByteArrayView bytes)
{
    qsizetype pos = 0;
    // Only spaces, tabs, CR and LF are skipped, so "\r\n {\rtf1" passes and a byte-order mark or
    // any other leading byte fails.
    while (pos < bytes.size() &&
           (bytes[pos] == ' ' || bytes[pos] == '\t' || bytes[pos] == '\r' || bytes[pos] == '\n'))
        ++pos;
    return bytes.sliced(pos).startsWith("{\\rtf");
}

FileResult read(QByteArrayView rtf, QTextDocument& document)
{
    if (!looksLikeRtf(rtf))
        return notRtf();
    // Undo is off while loading so that the load leaves nothing to undo; the caller's setting is
    // put back afterwards.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    RtfParser parser(rtf, cursor);
    parser.run();
    NotesSection::update(document);
    cursor.endEditBlock();
    QTextOption option = document.defaultTextOption();
    // The parser gives the default tab in twips; the text option wants pixels.
    option.setTabStopDistance(parser.defaultTab() / Indents::TwipsPerPixel);
    document.setDefaultTextOption(option);
    // The document's own default font: a save names it first, as the file did.
    setDefaultFont(document, parser.defaultFontName());
    document.setUndoRedoEnabled(undo);
    document.setModified(false);
    return FileResult::success();
}

void setDefaultFont(QTextDocument& document, const QString& fontName)
{
    if (fontName.isEmpty())
        return;
    QFont font = document.defaultFont();
    font.setFamilies({fontName});
    document.setDefaultFont(font);
}

std::optional<QByteArray> toHtml(QByteArrayView rtf)
{
    if (!looksLikeRtf(rtf))
        return std::nullopt;
    RtfHtmlWriter writer(rtf.size());
    RtfParser parser(rtf, writer);
    parser.run();
    // An incomplete writer means the RTF held something that only the document path writes, so no
    // HTML is given.
    if (!writer.complete())
        return std::nullopt;
    return writer.html(parser.defaultFontName());
}

FileResult insert(QByteArrayView rtf, QTextCursor& cursor)
{
    if (!looksLikeRtf(rtf))
        return notRtf();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    {
        // The inner scope ends the parser's lifetime before the notes are updated and the edit
        // block is closed.
        RtfParser parser(rtf, cursor);
        parser.run();
    }
    NotesSection::update(*cursor.document());
    cursor.endEditBlock();
    return FileResult::success();
}

} // namespace RtfReader
