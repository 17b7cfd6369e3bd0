#include "richtext/RtfReader.h"

#include "richtext/Indents.h"
#include "richtext/NotesSection.h"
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
    while (pos < bytes.size() &&
           (bytes[pos] == ' ' || bytes[pos] == '\t' || bytes[pos] == '\r' || bytes[pos] == '\n'))
        ++pos;
    return bytes.sliced(pos).startsWith("{\\rtf");
}

FileResult read(QByteArrayView rtf, QTextDocument& document)
{
    if (!looksLikeRtf(rtf))
        return notRtf();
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
    option.setTabStopDistance(parser.defaultTab() / Indents::TwipsPerPixel);
    document.setDefaultTextOption(option);
    // The document's own default font: a save names it first, as the file did.
    if (const QString name = parser.defaultFontName(); !name.isEmpty()) {
        QFont font = document.defaultFont();
        font.setFamilies({name});
        document.setDefaultFont(font);
    }
    document.setUndoRedoEnabled(undo);
    document.setModified(false);
    return FileResult::success();
}

FileResult insert(QByteArrayView rtf, QTextCursor& cursor)
{
    if (!looksLikeRtf(rtf))
        return notRtf();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    {
        RtfParser parser(rtf, cursor);
        parser.run();
    }
    NotesSection::update(*cursor.document());
    cursor.endEditBlock();
    return FileResult::success();
}

} // namespace RtfReader
