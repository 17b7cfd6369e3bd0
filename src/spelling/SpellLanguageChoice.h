#pragma once

#include "spelling/SpellLanguage.h"

#include <QList>
#include <QObject>

// The language list of the run and the language chosen in it. The main window owns the one
// instance; every language chooser (editor, composer, zoom window) shows it and chooses through
// it, so that all of them and the settings file agree.
class SpellLanguageChoice : public QObject {
    Q_OBJECT

public:
    explicit SpellLanguageChoice(QList<TSpellListObj> languages, QObject* parent = nullptr);

    const QList<TSpellListObj>& languages() const { return m_languages; }
    bool isEmpty() const { return m_languages.isEmpty(); }
    // -1 when the list is empty; else the first entry until another is chosen.
    int index() const { return m_index; }
    const TSpellListObj* current() const;
    void choose(int index);

    // Settings lines 8 and 22 at the main window's show: walks the entries from the first and
    // chooses each one named `name`, stopping at the first whose speller type is named `type`.
    // So without such an entry the last one of that name stays chosen; with no entry of that name,
    // or an empty `name`, the choice does not change.
    void restore(const QString& name, const QString& type);
    // The two lines to write at closing: the chosen entry's name and its speller type's name.
    QString savedName() const;
    QString savedType() const;

signals:
    void changed(int index);

private:
    QList<TSpellListObj> m_languages;
    int m_index = -1;
};
