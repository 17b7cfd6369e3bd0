#pragma once

#include "spelling/AbstractSpeller.h"

#include <QString>

class InterfaceTexts;

// The texts the checker shows, in the user language of the interface.
namespace SpellMessages {

// The dialog's headline for the kind of error.
QString headline(const InterfaceTexts& texts, TSpellResult result);
// What the user is told when the engine for `languageName` fails; `subject` is the file or
// program that failed.
QString failure(const InterfaceTexts& texts, SpellFailure failure, const QString& languageName,
                const QString& subject);
// "You can't spell check %s." for a control of a kind the checker does not take.
QString notSpellable(const InterfaceTexts& texts, const QString& controlName);
// The checked text was changed beside the dialog, so the check waits for "Start".
QString textChanged(const InterfaceTexts& texts);
// The word could not be stored in the user dictionary.
QString wordNotAdded(const InterfaceTexts& texts, const QString& word);

} // namespace SpellMessages
