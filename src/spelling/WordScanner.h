#pragma once

#include "spelling/SpellerType.h"

#include <QHash>
#include <QString>

// Finds the words of a text one after the other, as the engine of `type` takes them: ispell
// separates words at digits and at its punctuation, the Office kind keeps digits inside a word.
// With HTML support, markup ("<...>" with nested "<", "<!--...-->", "<%...%>") is passed over; a
// "<" that is never closed is no markup but text, so that a stray "<" does not hide the rest. A
// character reference ("&eacute;", "&#233;") counts as the character it stands for: a letter
// inside a word, anything else between words.
class WordScanner {
public:
    struct Word {
        int position = -1; // -1: no more words
        int length = 0;    // in the text, references included
        QString text;      // as the engine is asked about it, references decoded
    };

    // `text` must outlive the scanner and stay unchanged while it is used.
    WordScanner(const QString& text, TSpellerType type, bool htmlSupport);

    // The first word that starts at or after `from` and before `end`, whole even where it
    // reaches past `end`.
    Word next(int from, int end) const;
    // Where the word around `position` starts (the position itself when it is not in a word).
    int wordStart(int position) const;

private:
    // One character of the text as it reads: a character reference or a single character.
    struct Unit {
        char32_t character = 0;
        int length = 1;
    };
    Unit unitAt(int index) const;
    // The unit that ends just before `index`.
    Unit unitBefore(int index) const;
    bool isWordCharacter(int index) const;
    QString decoded(int from, int to) const;
    // The position after the markup that starts at `index`, or -1 when none starts there.
    int markupEnd(int index) const;

    const QString& m_text;
    TSpellerType m_type;
    bool m_htmlSupport;
    // Where the nested markup opened by each "<" ends, found for all of them in one pass, so that
    // a text full of "<" that never close takes no longer than any other.
    QHash<int, int> m_tagEnds;
};
