#pragma once

#include "languages/TextTable.h"

#include <QList>
#include <QString>
#include <QStringList>

// The texts of the language applied last: the built-in English or German column, or the lines of
// a language file. Every text is looked up by its key at the moment it is shown.
class InterfaceTexts {
public:
    enum class Source { English, German, LanguageFile };
    // "Could not find the file:" and a line break; the path follows.
    static constexpr int FileNotFoundSlot = 111;

    explicit InterfaceTexts(const TextTable& table = TextTable::builtIn());

    void applyBuiltIn(TextTable::Column column);
    // `lines` are the 293 lines of a checked language file.
    void applyLanguageFile(const QStringList& lines);
    Source source() const { return m_source; }

    QString text(const QString& key) const;
    QString slot(int slot) const { return text(TextTable::slotKey(slot)); }
    QString spellText(int index) const { return text(TextTable::spellKey(index)); }
    QString composerText(int index) const { return text(TextTable::composerKey(index)); }
    // The text on a line of the language file in force (built in: of its column).
    QString line(int line) const { return m_lines.value(line); }

    // The texts of one window: those whose key begins with the window's class name.
    struct WindowText {
        QString control; // empty for the window itself
        QString property;
        QString text;
    };
    QList<WindowText> windowTexts(const QString& windowClass) const;

    const TextTable& table() const { return m_table; }

private:
    QString resolve(const QString& key, int depth) const;
    QString evaluate(const QString& source, const QString& ownEnglish, int depth) const;

    const TextTable& m_table;
    Source m_source = Source::English;
    QStringList m_lines;
};
