#pragma once

#include "languages/InterfaceTexts.h"

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTranslator>

class Prompter;

// The interface language of the running program: applies the built-in English or German texts or
// a language file, and keeps what goes with the language (language code, help file, sounds, the
// value of settings line 3, the state of the language menu items). Every window follows
// `changed()`.
class InterfaceLanguage : public QObject {
    Q_OBJECT

public:
    enum class Choice { English, German, LanguageFile };
    // The spell checker's own texts for the built-in languages, the table's for a language file.
    enum class SpellUserLanguage { English, Own, Other };

    InterfaceLanguage(const QString& programDir, Prompter& prompter, QObject* parent = nullptr);

    const InterfaceTexts& texts() const { return m_texts; }
    QString slot(int slot) const { return m_texts.slot(slot); }

    // At start-up, from settings line 3: "Deutsch" is German, everything else English first; any
    // other non-empty value is then tried as a language file.
    void applyAtStartUp(const QString& settingsLine3);
    void ApplyEnglishTexts();
    void ApplyGermanTexts();
    // Reads, checks and applies a language file; a missing or invalid one is reported through the
    // Prompter and leaves the interface in its language. True when the file was applied. A file
    // whose path settings line 3 cannot hold is applied but not remembered, and the user is told.
    bool LoadLanguageFile(const QString& path);
    // Applies the lines of the language file read last (the menu item with the language's name).
    void ApplyLanguageFile();

    Choice choice() const { return m_choice; }
    int LanguageCode() const { return m_languageCode; }
    // The language of day and month names in dates the windows show: that of the interface where
    // it is a known one, else the system's.
    QLocale locale() const;
    SpellUserLanguage spellUserLanguage() const { return m_spellUserLanguage; }
    // The menu item that bears the name of the loaded language.
    bool languageFileItemVisible() const { return m_languageFileItemVisible; }
    QString languageFileItemCaption() const { return m_languageLines.value(11); }
    // What settings line 3 holds: "English", "Deutsch" or the path of the language file.
    const QString& settingsValue() const { return m_settingsValue; }
    const QString& LanguageFileName() const { return m_languageFileName; }
    void setLanguageFileName(const QString& fileName) { m_languageFileName = fileName; }

    // Full paths in the program folder.
    const QString& FineSound() const { return m_fineSound; }
    const QString& GreatSound() const { return m_greatSound; }
    QString helpFile() const { return m_programDir + m_texts.slot(1); }
    QString readMeFile() const { return m_programDir + m_texts.slot(2); }

signals:
    void changed();

private:
    void applyBuiltIn(TextTable::Column column, Choice choice, int languageCode,
                      SpellUserLanguage spellUserLanguage);
    void installQtTranslations();
    void useBuiltInSounds();

    QString m_programDir;
    Prompter& m_prompter;
    InterfaceTexts m_texts;
    Choice m_choice = Choice::English;
    int m_languageCode = 2;
    SpellUserLanguage m_spellUserLanguage = SpellUserLanguage::English;
    bool m_languageFileItemVisible = false;
    QStringList m_languageLines;
    QString m_settingsValue = QStringLiteral("English");
    QString m_languageFileName;
    QString m_fineSound;
    QString m_greatSound;
    QTranslator m_qtTranslator;
};
