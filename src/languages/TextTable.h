#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The rows of the interface text table: which line of a language file carries which text, the
// built-in English and German texts, the texts only the built-in languages set, and the texts
// copied from others after every change of language (texts/README.md describes the files).
// The table itself holds no language; InterfaceTexts resolves a key for the language applied.
class TextTable {
public:
    static constexpr int LineCount = 293;
    static constexpr int SlotCount = 117;
    static constexpr int SpellTextCount = 26;
    static constexpr int ComposerTextCount = 14;

    enum class Column { English, German };

    // The table of the program's resources, read once.
    static const TextTable& builtIn();
    // A table from the contents of the three files; a malformed row is reported in `errors`.
    static TextTable parse(const QString& lines, const QString& builtInOnly,
                           const QString& propagation, QStringList* errors = nullptr);

    // The language file line that carries `key`, or -1.
    int lineOf(const QString& key) const { return m_lineOfKey.value(key, -1); }
    QString keyOfLine(int line) const { return m_keyOfLine.value(line); }
    // The built-in text on `line` (empty for a line without text).
    QString lineText(int line, Column column) const;

    struct BuiltInOnly {
        QString english;
        QString german;
        QString languageFileSource;
    };
    const BuiltInOnly* builtInOnly(const QString& key) const;
    // The source of a copied text, or an empty text.
    QString propagationSource(const QString& key) const { return m_propagation.value(key); }

    // Every key of the table, lines first, in a fixed order.
    QStringList keys() const;

    static QString slotKey(int slot) { return QStringLiteral("slot:%1").arg(slot); }
    static QString spellKey(int index) { return QStringLiteral("spell:%1").arg(index); }
    static QString composerKey(int index) { return QStringLiteral("composer:%1").arg(index); }

private:
    QHash<QString, int> m_lineOfKey;
    QHash<int, QString> m_keyOfLine;
    QHash<int, QString> m_english;
    QHash<int, QString> m_german;
    QHash<QString, BuiltInOnly> m_builtInOnly;
    QHash<QString, QString> m_propagation;
    QStringList m_orderedKeys;
};
