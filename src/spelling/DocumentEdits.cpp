/*
 * Gives a check its text as raw document characters and writes its corrections back. Every edit is
 * applied inside one edit block, in list order, at the positions given. A later edit's position is
 * not shifted by earlier ones.
 */
#include "spelling/DocumentEdits.h"

#include <QTextCursor>
#include <QTextDocument>

QString spellText(const QTextDocument& document)
{
    return document.toRawText();
}

void applyEdits(QTextDocument& document, const QList<TextEdit>& edits)
{
    if (edits.isEmpty())
        return;
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const TextEdit& edit : edits) {
        QTextCursor first(&document);
        // The character format at a cursor position is that of the character before it, so a
        // replaced word takes the format at position + 1, its first letter. An insertion takes the
        // format of the character before it.
        first.setPosition(edit.position + (edit.length > 0 ? 1 : 0));
        const QTextCharFormat format = first.charFormat();
        cursor.setPosition(edit.position);
        cursor.setPosition(edit.position + edit.length, QTextCursor::KeepAnchor);
        if (edit.text.isEmpty())
            cursor.removeSelectedText();
        else
            cursor.insertText(edit.text, format);
    }
    cursor.endEditBlock();
}
