/*
 * Writes RTF either for a whole document or for the selection of a cursor. For a selection, the
 * selected fragment is first copied into a new document that takes the source's defaults, and the
 * pictures it uses are copied too. Then the same whole-document path writes it.
 */
#include "richtext/RtfWriter.h"

#include "richtext/RtfDocumentWriter.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>

namespace RtfWriter {

QByteArray write(const QTextDocument& document)
{
    return RtfDocumentWriter(document).write();
}

QByteArray writeSelection(const QTextCursor& cursor)
{
    const QTextDocument* source = cursor.document();
    QTextDocument selection;
    // These settings belong to the document, not to the fragment, so they are copied to make the
    // copy use the source's font, text options and indents.
    selection.setDefaultFont(source->defaultFont());
    selection.setDefaultTextOption(source->defaultTextOption());
    selection.setIndentWidth(source->indentWidth());
    QTextCursor(&selection).insertFragment(cursor.selection());
    // Pictures are resources of the source document; the copy needs them too.
    for (QTextBlock block = selection.begin(); block.isValid(); block = block.next()) {
        // Every image fragment is looked up in the source and added under the same name; a picture
        // used twice is simply added again.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QUrl name(format.toImageFormat().name());
            selection.addResource(QTextDocument::ImageResource, name,
                                  source->resource(QTextDocument::ImageResource, name));
        }
    }
    return write(selection);
}

} // namespace RtfWriter
