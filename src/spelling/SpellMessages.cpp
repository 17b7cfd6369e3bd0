/*
 * Turns results and engine failures into interface texts. Some are looked up by spell-text number,
 * others by the key "TSpellChecker.<name>.message". Where a text takes a value, "%s" is replaced
 * by a word, a file, a program, a language or a control name.
 */
#include "spelling/SpellMessages.h"

#include "languages/InterfaceTexts.h"

namespace {

// Every "%s" is replaced, not only the first; a pattern without one comes back unchanged.
QString filled(const QString& pattern, const QString& value)
{
    QString text = pattern;
    return text.replace(QStringLiteral("%s"), value);
}

// For example, "TextChanged" gives the key "TSpellChecker.TextChanged.message".
QString message(const InterfaceTexts& texts, const char* name)
{
    return texts.text(QStringLiteral("TSpellChecker.") + QLatin1String(name) +
                      QStringLiteral(".message"));
}

} // namespace

namespace SpellMessages {

QString headline(const InterfaceTexts& texts, TSpellResult result)
{
    // Both hyphenation results share one headline. Any result not listed here, the unknown-word
    // results among them, gets the general headline.
    switch (result) {
    case srInvalidHyphenation:
    case srHyphChangesSpelling:
        return texts.spellText(10);
    case srErrorCapitalization:
        return texts.spellText(11);
    case srWordConsideredAbbreviation:
        return texts.spellText(12);
    case srNoSentenceStartCap:
        return texts.spellText(13);
    case srExtraSpaces:
        return texts.spellText(14);
    case srMissingSpace:
        return texts.spellText(15);
    case srInitialNumeral:
        return texts.spellText(16);
    case srRepeatWord:
        return texts.spellText(17);
    default:
        return texts.spellText(9);
    }
}

QString failure(const InterfaceTexts& texts, SpellFailure failure, const QString& languageName,
                const QString& subject)
{
    // None gives an empty string. NotInstalled names the language; the other failures name the
    // subject.
    switch (failure) {
    case SpellFailure::None:
        return {};
    case SpellFailure::NotInstalled:
        return filled(texts.spellText(24), languageName);
    case SpellFailure::DamagedDictionary:
        return filled(message(texts, "DictionaryDamaged"), subject);
    case SpellFailure::EngineNotStarted:
        return filled(texts.spellText(22), subject);
    case SpellFailure::EngineStopped:
        return filled(message(texts, "SpellerStopped"), subject);
    case SpellFailure::EngineTimedOut:
        return filled(message(texts, "SpellerTimedOut"), subject);
    }
    // Reached only for a value outside the named cases of the switch.
    return {};
}

QString notSpellable(const InterfaceTexts& texts, const QString& controlName)
{
    return filled(message(texts, "NotSpellable"), controlName);
}

QString textChanged(const InterfaceTexts& texts)
{
    return message(texts, "TextChanged");
}

QString wordNotAdded(const InterfaceTexts& texts, const QString& word)
{
    return filled(message(texts, "WordNotAdded"), word);
}

} // namespace SpellMessages
