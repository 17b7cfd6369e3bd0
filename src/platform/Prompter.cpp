/*
 * Shortcuts over message() that beep first; confirm counts only Yes as true, so Escape, which
 * answers No here, declines.
 */
#include "platform/Prompter.h"

void Prompter::showError(const QString& caption, const QString& text)
{
    errorBeep();
    message(Kind::Error, caption, text, Button::Ok, Button::Ok);
}

bool Prompter::confirm(const QString& caption, const QString& text, Button defaultButton)
{
    questionBeep();
    return message(Kind::Confirmation, caption, text, Button::Yes | Button::No, defaultButton) ==
           Button::Yes;
}
