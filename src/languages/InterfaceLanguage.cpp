#include "languages/InterfaceLanguage.h"

#include "languages/LanguageFile.h"
#include "platform/Ansi.h"
#include "platform/Prompter.h"
#include "platform/WindowsPath.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>

namespace {

const QString English = QStringLiteral("English");
const QString Deutsch = QStringLiteral("Deutsch");

// The languages of the codes a language file's name gives; the rest follow the system.
std::optional<QLocale::Language> knownLanguageOf(int languageCode)
{
    switch (languageCode) {
    case 2:
        return QLocale::English;
    case 3:
        return QLocale::German;
    case 4:
        return QLocale::French;
    case 5:
        return QLocale::Spanish;
    default:
        return std::nullopt;
    }
}

} // namespace

InterfaceLanguage::InterfaceLanguage(const QString& programDir, Prompter& prompter, QObject* parent)
    : QObject(parent)
    , m_programDir(programDir)
    , m_prompter(prompter)
{
    useBuiltInSounds();
}

void InterfaceLanguage::useBuiltInSounds()
{
    m_fineSound = m_programDir + m_texts.text(QStringLiteral("sound:fine"));
    m_greatSound = m_programDir + m_texts.text(QStringLiteral("sound:great"));
}

void InterfaceLanguage::applyAtStartUp(const QString& settingsLine3)
{
    if (settingsLine3 == Deutsch)
        ApplyGermanTexts();
    else
        ApplyEnglishTexts();
    if (settingsLine3 != English && settingsLine3 != Deutsch && !settingsLine3.isEmpty())
        LoadLanguageFile(settingsLine3);
}

void InterfaceLanguage::ApplyEnglishTexts()
{
    applyBuiltIn(TextTable::Column::English, Choice::English, 2, SpellUserLanguage::English);
}

void InterfaceLanguage::ApplyGermanTexts()
{
    applyBuiltIn(TextTable::Column::German, Choice::German, 3, SpellUserLanguage::Own);
}

void InterfaceLanguage::applyBuiltIn(TextTable::Column column, Choice choice, int languageCode,
                                     SpellUserLanguage spellUserLanguage)
{
    m_texts.applyBuiltIn(column);
    m_choice = choice;
    m_languageCode = languageCode;
    m_spellUserLanguage = spellUserLanguage;
    useBuiltInSounds();
    m_settingsValue = choice == Choice::English ? English : Deutsch;
    installQtTranslations();
    emit changed();
}

bool InterfaceLanguage::LoadLanguageFile(const QString& path)
{
    const LanguageFile::Contents file = LanguageFile::Read(path);
    if (file.status == LanguageFile::Status::Missing) {
        m_prompter.showError(Prompter::ProgramCaption(),
                             m_texts.slot(InterfaceTexts::FileNotFoundSlot) + path);
        return false;
    }
    m_languageLines = file.lines;
    if (file.status == LanguageFile::Status::Invalid) {
        m_languageFileItemVisible = false;
        m_prompter.showError(Prompter::ProgramCaption(), m_texts.slot(113));
        emit changed();
        return false;
    }
    m_languageFileItemVisible = true;
    // Settings line 3 holds Windows-1252 text: a path outside it would be read back at the next
    // start as another path, so such a file is applied for this run only. The warning comes in
    // the language the user chose the file in.
    if (Ansi::canEncodeAll(path))
        m_settingsValue = path;
    else
        m_prompter.message(Prompter::Kind::Warning, Prompter::ProgramCaption(),
                           m_texts.text(QStringLiteral("TTavoForm.LanguageNotRemembered.message")) +
                               path);
    m_languageFileName = QFileInfo(path).fileName();
    ApplyLanguageFile();
    return true;
}

void InterfaceLanguage::ApplyLanguageFile()
{
    m_texts.applyLanguageFile(m_languageLines);
    m_choice = Choice::LanguageFile;
    // A sound file the language names but the program folder lacks leaves the sound as it was.
    // The names were written on Windows, as the help file's name is.
    for (const auto& [line, sound] : {std::pair{13, &m_fineSound}, std::pair{14, &m_greatSound}}) {
        const QString path = WindowsPath::resolveIn(m_programDir, m_languageLines.value(line));
        if (QFileInfo(path).isFile())
            *sound = path;
    }
    m_languageCode = LanguageFile::LanguageCodeOf(m_languageFileName);
    m_spellUserLanguage = SpellUserLanguage::Other;
    installQtTranslations();
    emit changed();
}

void InterfaceLanguage::installQtTranslations()
{
    QCoreApplication::removeTranslator(&m_qtTranslator);
    // Qt's own dialogs (file, print, colour) follow the interface language where Qt has it.
    const std::optional<QLocale::Language> known = knownLanguageOf(m_languageCode);
    const QString language = known && *known != QLocale::English
                                 ? QLocale(*known).name().section(QLatin1Char('_'), 0, 0)
                                 : QString();
    if (!language.isEmpty() &&
        m_qtTranslator.load(QStringLiteral("qtbase_") + language,
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qtTranslator);
}

QLocale InterfaceLanguage::locale() const
{
    const std::optional<QLocale::Language> known = knownLanguageOf(m_languageCode);
    return known ? QLocale(*known) : QLocale();
}
