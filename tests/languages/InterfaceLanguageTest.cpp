/*
 * Tests InterfaceLanguage, which takes its interface texts from built-in English, built-in German
 * or a language file, and reports failures through a prompter. The fixture's temporary folder
 * serves as the program folder, and 293-line language files are written into it. The tests check
 * the resulting choice, settings value, locale, sound, help and read-me paths, text slots and the
 * messages shown. Texts from a valid file stay in force when a later file fails, and that file's
 * own lines supply the error messages.
 */
#include "languages/InterfaceLanguage.h"

#include "Fixtures.h"
#include "ScriptedPrompter.h"
#include "languages/LanguageFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Choice = InterfaceLanguage::Choice;

class InterfaceLanguageTest : public testing::Test {
protected:
    // Ends in a slash so that file names can be appended directly.
    QString programDir() const { return folder.path() + QLatin1Char('/'); }
    QString at(const QString& name) const { return folder.filePath(name); }

    // A valid language file named `name` whose line 11 is `languageName` and lines 13 and 14 the
    // given sound file names.
    QString writeLanguageFile(const QString& name, const QByteArray& languageName,
                              const QByteArray& fine = "fein.wav",
                              const QByteArray& great = "toll.wav")
    {
        QByteArray bytes = QByteArray(LanguageFile::Header) + "\r\n";
        for (int line = 1; line < 293; ++line) {
            const QByteArray text = line == 11   ? languageName
                                    : line == 13 ? fine
                                    : line == 14 ? great
                                                 : languageName + ' ' + QByteArray::number(line);
            bytes += text + "\r\n";
        }
        Fixtures::writeFile(at(name), bytes);
        return at(name);
    }

    QTemporaryDir folder;
    ScriptedPrompter prompter;
    // Declared after folder and prompter because members are initialized in declaration order, and
    // this one takes the folder path and the prompter.
    InterfaceLanguage language{programDir(), prompter};
};

TEST_F(InterfaceLanguageTest, StartUpFollowsSettingsLine3)
{
    const QString valid = writeLanguageFile(QStringLiteral("Italiano.lgtv"), "Italiano");
    const struct {
        QString line3;
        Choice choice;
        QString settingsValue;
        QStringList messages;
    } cases[] = {
        {QString(), Choice::English, QStringLiteral("English"), {}},
        {QStringLiteral("English"), Choice::English, QStringLiteral("English"), {}},
        {QStringLiteral("Deutsch"), Choice::German, QStringLiteral("Deutsch"), {}},
        {QStringLiteral("english"),
         Choice::English,
         QStringLiteral("English"),
         {QStringLiteral("Could not find the file:\r\nenglish")}},
        {valid, Choice::LanguageFile, valid, {}},
    };
    for (const auto& c : cases) {
        // A fresh prompter and language for each case, so the messages and choice of one case
        // cannot carry into the next.
        ScriptedPrompter startPrompter;
        InterfaceLanguage started(programDir(), startPrompter);
        started.applyAtStartUp(c.line3);
        EXPECT_EQ(started.choice(), c.choice) << c.line3.toStdString();
        EXPECT_EQ(started.settingsValue(), c.settingsValue);
        EXPECT_EQ(startPrompter.messageTexts(), c.messages);
    }
}

TEST_F(InterfaceLanguageTest, BuiltInLanguagesSetTheirValues)
{
    // Each built-in language sets its own code, locale and file names, and all the file names
    // resolve inside the program folder.
    language.ApplyGermanTexts();
    EXPECT_EQ(language.LanguageCode(), 3);
    EXPECT_EQ(language.locale().language(), QLocale::German);
    EXPECT_EQ(language.FineSound(), at(QStringLiteral("gut.wav")));
    EXPECT_EQ(language.GreatSound(), at(QStringLiteral("grossartig.wav")));
    EXPECT_EQ(language.helpFile(), at(QStringLiteral("TavoDe.hlp")));
    EXPECT_EQ(language.readMeFile(), at(QStringLiteral("ReadMeDe.rtf")));
    EXPECT_EQ(language.spellUserLanguage(), InterfaceLanguage::SpellUserLanguage::Own);
    language.ApplyEnglishTexts();
    EXPECT_EQ(language.LanguageCode(), 2);
    EXPECT_EQ(language.locale().language(), QLocale::English);
    EXPECT_EQ(language.FineSound(), at(QStringLiteral("fine.wav")));
    EXPECT_EQ(language.readMeFile(), at(QStringLiteral("ReadMeEn.rtf")));
}

TEST_F(InterfaceLanguageTest, QtsOwnDialogsFollowTheLanguage)
{
    const QString lookIn = QStringLiteral("Look in:");
    language.ApplyGermanTexts();
    // Applying a language also changes the translations for Qt's own dialogs: a standard dialog
    // string differs in German and matches again in English.
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), lookIn);
    language.ApplyEnglishTexts();
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), lookIn);
}

TEST_F(InterfaceLanguageTest, ALanguageFileAppliesItsLines)
{
    Fixtures::writeFile(at(QStringLiteral("fein.wav")), "RIFF");
    const QString path = writeLanguageFile(QStringLiteral("Espanol.lgtv"), "Espa\xF1ol");
    QSignalSpy changed(&language, &InterfaceLanguage::changed);
    ASSERT_TRUE(language.LoadLanguageFile(path));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(language.choice(), Choice::LanguageFile);
    EXPECT_TRUE(language.languageFileItemVisible());
    EXPECT_EQ(language.languageFileItemCaption(), QStringLiteral("Espa\u00F1ol"));
    EXPECT_EQ(language.LanguageCode(), 5);
    EXPECT_EQ(language.locale().language(), QLocale::Spanish);
    EXPECT_EQ(language.settingsValue(), path);
    EXPECT_EQ(language.slot(37), QStringLiteral("Espa\u00F1ol 212"));
    EXPECT_EQ(language.FineSound(), at(QStringLiteral("fein.wav")));
    EXPECT_EQ(language.GreatSound(), at(QStringLiteral("great.wav"))) << "toll.wav is missing";
    EXPECT_EQ(language.readMeFile(), at(QStringLiteral("ReadMeEn.rtf")));
    EXPECT_EQ(language.spellUserLanguage(), InterfaceLanguage::SpellUserLanguage::Other);

    // The same contents under a name in another case give a different code and the system locale.
    // Both therefore follow the exact file name, not the contents.
    QFile::copy(path, at(QStringLiteral("espanol.lgtv")));
    ASSERT_TRUE(language.LoadLanguageFile(at(QStringLiteral("espanol.lgtv"))));
    EXPECT_EQ(language.LanguageCode(), 6);
    EXPECT_EQ(language.locale(), QLocale()) << "an unknown language's dates follow the system";
}

// Sound names written on Windows: "\" between folders, letters in another case than on disk.
TEST_F(InterfaceLanguageTest, SoundNamesAreLookedUpAsWindowsNamesThem)
{
    Fixtures::writeFile(at(QStringLiteral("gut.wav")), "RIFF");
    Fixtures::writeFile(at(QStringLiteral("sounds/Toll.wav")), "RIFF");
    const struct {
        QByteArray fine;
        QByteArray great;
        QString fineFound;
        QString greatFound;
    } cases[] = {
        {"GUT.WAV", "sounds\\Toll.wav", at(QStringLiteral("gut.wav")),
         at(QStringLiteral("sounds/Toll.wav"))},
        {"gut.wav", "SOUNDS\\toll.WAV", at(QStringLiteral("gut.wav")),
         at(QStringLiteral("sounds/Toll.wav"))},
        {"sounds", "sounds\\missing.wav", at(QStringLiteral("fine.wav")),
         at(QStringLiteral("great.wav"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fine.toStdString() + " " + c.great.toStdString());
        // Each case starts from built-in English, whose default sound names are the fallbacks
        // these cases expect.
        language.ApplyEnglishTexts();
        ASSERT_TRUE(language.LoadLanguageFile(
            writeLanguageFile(QStringLiteral("Italiano.lgtv"), "Italiano", c.fine, c.great)));
        EXPECT_EQ(language.FineSound(), c.fineFound);
        EXPECT_EQ(language.GreatSound(), c.greatFound);
    }
}

TEST_F(InterfaceLanguageTest, AnInvalidFileAfterAValidOneHidesTheItemAndKeepsTheTexts)
{
    const QString valid = writeLanguageFile(QStringLiteral("Italiano.lgtv"), "Italiano");
    ASSERT_TRUE(language.LoadLanguageFile(valid));
    Fixtures::writeFile(at(QStringLiteral("Short.lgtv")),
                        "** Language file Version 1.6 for Tavo **\r\n");
    EXPECT_FALSE(language.LoadLanguageFile(at(QStringLiteral("Short.lgtv"))));
    EXPECT_EQ(prompter.messageTexts(), QStringList{QStringLiteral("Italiano 288")})
        << "the message in the language in force";
    EXPECT_EQ(prompter.prompts().first().type, ScriptedPrompter::Type::ErrorBeep);
    EXPECT_FALSE(language.languageFileItemVisible());
    EXPECT_EQ(language.slot(37), QStringLiteral("Italiano 212"));
    EXPECT_EQ(language.settingsValue(), valid);

    EXPECT_FALSE(language.LoadLanguageFile(at(QStringLiteral("Missing.lgtv"))));
    EXPECT_EQ(prompter.messageTexts().last(),
              QStringLiteral("Italiano 286") + at(QStringLiteral("Missing.lgtv")));
}

TEST_F(InterfaceLanguageTest, ChoosingTheLoadedLanguageAgainNeedsNoFile)
{
    const QString path = writeLanguageFile(QStringLiteral("Italiano.lgtv"), "Italiano");
    ASSERT_TRUE(language.LoadLanguageFile(path));
    language.ApplyEnglishTexts();
    // The file is deleted after switching to English, yet ApplyLanguageFile restores its texts, so
    // the loaded lines are kept in memory. The settings value still reads English.
    QFile::remove(path);
    language.ApplyLanguageFile();
    EXPECT_EQ(language.slot(37), QStringLiteral("Italiano 212"));
    EXPECT_EQ(language.settingsValue(), QStringLiteral("English"));
}

// The shipped Deutsch.lgtv is a language file, not the built-in German: the texts that only the
// built-in languages set come from other lines.
TEST_F(InterfaceLanguageTest, ShippedGermanLanguageFileDiffersFromBuiltInGermanWhereItMust)
{
    // A separate object that shares the prompter, so its built-in German texts can be compared
    // with those of the shipped file.
    InterfaceLanguage builtIn(programDir(), prompter);
    builtIn.ApplyGermanTexts();
    ASSERT_TRUE(language.LoadLanguageFile(Fixtures::dataPath(QStringLiteral("Deutsch.lgtv"))));
    EXPECT_EQ(language.LanguageCode(), 3);
    EXPECT_EQ(language.languageFileItemCaption(), QStringLiteral("Deutsch"));
    const InterfaceTexts& file = language.texts();
    const InterfaceTexts& german = builtIn.texts();
    // The shipped file's exit caption differs from built-in German, yet the listed slots read the
    // same in both.
    EXPECT_EQ(file.text(QStringLiteral("TTavoForm.EExit.caption")), QStringLiteral("beenden"));
    EXPECT_EQ(german.text(QStringLiteral("TTavoForm.EExit.caption")),
              QStringLiteral("&Schliessen"));
    EXPECT_EQ(file.text(QStringLiteral("TTavoForm.Tonein1.hint")), QStringLiteral("&Ton ein"));
    EXPECT_EQ(file.slot(2), QStringLiteral("ReadMeEn.rtf"));
    EXPECT_EQ(file.slot(111), QStringLiteral("Konnte folgende Datei nicht finden: "));
    for (const int slot : {4, 37, 55, 56, 113, 117})
        EXPECT_EQ(file.slot(slot), german.slot(slot)) << slot;

    // Loading a second file replaces the first; the shipped English file gives code 2.
    ASSERT_TRUE(language.LoadLanguageFile(Fixtures::dataPath(QStringLiteral("English.lgtv"))));
    EXPECT_EQ(language.LanguageCode(), 2);
    EXPECT_EQ(language.texts().text(QStringLiteral("TTavoForm.Tavobeginnen.hint")),
              QStringLiteral("Start &Tavo"));
}

} // namespace
