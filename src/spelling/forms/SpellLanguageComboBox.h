#pragma once

#include <QComboBox>

class SpellLanguageChoice;
class TSpellChecker;

// A language chooser: shows the language list of the run, each entry with the picture of its kind
// of engine, and chooses through the list's one choice, so that every chooser shows the same.
class TSpellLanguageComboBox : public QComboBox {
    Q_OBJECT

public:
    TSpellLanguageComboBox(SpellLanguageChoice& choice, QWidget* parent = nullptr);

    // Keeps `checker` on the language chosen; with an empty list the checker stays disabled.
    void drive(TSpellChecker& checker);

private:
    SpellLanguageChoice& m_choice;
};
