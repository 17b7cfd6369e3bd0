#pragma once

#include <QString>
#include <QStringView>

// Character references of HTML content ("&eacute;", "&#233;", "&#xE9;"), as a checker of the
// words inside the markup reads and writes them.
namespace HtmlReferences {

// Longer than any reference read, its "&" and ";" included.
inline constexpr qsizetype LongestReference = 12;

struct Reference {
    int length = 0;         // 0: no reference starts there
    char32_t character = 0; // 0: a well-formed reference to a name this table does not know
};

// The reference that starts at `index` of `text`, read up to its ";".
Reference at(QStringView text, qsizetype index);

// `word` as it is written into HTML content in place of `original`: a character that `original`
// wrote as a reference is written as the same reference again, and "&", "<" and ">" as references,
// so that the word cannot turn into markup.
QString encodeLike(const QString& word, QStringView original);

} // namespace HtmlReferences
