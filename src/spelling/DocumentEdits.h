#pragma once

#include "spelling/SpellCheckRun.h"

#include <QList>
#include <QString>

class QTextDocument;

// The text a check works on: the document's characters at their cursor positions, paragraph
// ends included, so that a word's position is where the cursor finds it.
QString spellText(const QTextDocument& document);

// Makes the corrections of a check in the document as one undo step. Each replacement takes the
// character format of the word's first letter, so a bold or coloured word stays bold or coloured.
void applyEdits(QTextDocument& document, const QList<TextEdit>& edits);
