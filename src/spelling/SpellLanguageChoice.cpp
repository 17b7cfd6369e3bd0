/*
 * Holds the language list and the chosen index, which starts at 0, or at -1 for an empty list.
 * choose() sends changed() only when a valid, different index is chosen. restore() and the saved
 * accessors turn the choice into the two settings strings and back.
 */
#include "spelling/SpellLanguageChoice.h"

SpellLanguageChoice::SpellLanguageChoice(QList<TSpellListObj> languages, QObject* parent)
    : QObject(parent)
    , m_languages(std::move(languages))
    , m_index(m_languages.isEmpty() ? -1 : 0)
{
}

const TSpellListObj* SpellLanguageChoice::current() const
{
    return m_index >= 0 ? &m_languages.at(m_index) : nullptr;
}

void SpellLanguageChoice::choose(int index)
{
    // Ignoring the current index keeps changed() from firing when nothing changes.
    if (index < 0 || index >= m_languages.size() || index == m_index)
        return;
    m_index = index;
    emit changed(m_index);
}

void SpellLanguageChoice::restore(const QString& name, const QString& type)
{
    if (name.isEmpty())
        return;
    for (int i = 0; i < m_languages.size(); ++i) {
        if (m_languages.at(i).name != name)
            continue;
        choose(i);
        if (spellerTypeName(m_languages.at(i).type) == type)
            return;
    }
}

QString SpellLanguageChoice::savedName() const
{
    return current() ? current()->name : QString();
}

QString SpellLanguageChoice::savedType() const
{
    // With no entry chosen, the Office kind's name is written.
    return spellerTypeName(current() ? current()->type : sptMSOffice);
}
