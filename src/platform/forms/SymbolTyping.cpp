/*
 * Shows what is typed into a line edit as the Symbol font draws it, by sending text to that font's
 * bytes and back. A key the mapping changes is taken from the key event and inserted as the edit's
 * own typing. Text that arrives any other way is re-mapped as a whole from the textEdited signal.
 * Both paths do nothing while the active callback returns false.
 */
#include "platform/forms/SymbolTyping.h"

#include "platform/SymbolFont.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

QString asDrawn(const QString& text)
{
    // A character that comes back from the round trip unchanged needs no mapping, which is how
    // both callers decide to step aside.
    return SymbolFont::toUnicode(SymbolFont::fromUnicode(text));
}

} // namespace

void SymbolTyping::attach(QLineEdit* edit, std::function<bool()> active)
{
    // The object's QObject parent is the edit, so it is deleted with the edit; no pointer to it is
    // kept.
    new SymbolTyping(edit, std::move(active));
}

SymbolTyping::SymbolTyping(QLineEdit* edit, std::function<bool()> active)
    : QObject(edit)
    , m_edit(edit)
    , m_active(std::move(active))
{
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textEdited, this, &SymbolTyping::edited);
}

bool SymbolTyping::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_edit || event->type() != QEvent::KeyPress || !m_active())
        return false;
    const QString typed = static_cast<QKeyEvent*>(event)->text();
    if (typed.isEmpty() || !typed[0].isPrint())
        return false;
    const QString drawn = asDrawn(typed);
    if (drawn == typed)
        return false;
    m_edit->insert(drawn);
    return true;
}

// What reaches the field otherwise (a paste, a drop) is shown as drawn as a whole.
void SymbolTyping::edited(const QString& text)
{
    if (!m_active())
        return;
    const QString drawn = asDrawn(text);
    if (drawn == text)
        return;
    // QLineEdit::setText moves the caret to the end, so the caret saved before the call puts it
    // back where the user left it.
    const int caret = m_edit->cursorPosition();
    m_edit->setText(drawn);
    m_edit->setCursorPosition(caret);
}
