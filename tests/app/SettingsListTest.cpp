/*
 * Tests how SettingsList parses integers and how it reads and writes the settings file of CR LF
 * terminated lines, keeping Windows-1252 bytes and any lines beyond those it fills. It also tests
 * how OptionStates turns exact line literals into options and writes them back. A missing or
 * unreadable file yields the defaults, and reading never writes.
 */
#include "platform/SettingsList.h"

#include "Fixtures.h"
#include "SettingsLines.h"
#include "app/Options.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Reads the whole file as raw bytes, so line endings and single-byte characters are compared as
// they are on disk.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// An optional sign, surrounding blanks and leading zeros are accepted within the 32-bit signed
// range, so 2147483647 parses and 2147483648 gives no value. Hex, exponents, decimals, inner
// blanks and a sign alone give no value either.
TEST(SettingsList, DecimalIntegers)
{
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"45", 45},
        {"0", 0},
        {"-5", -5},
        {"+7", 7},
        {" 12 ", 12},
        {"\t30", 30},
        {"007", 7},
        {"2147483647", 2147483647},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"abc", std::nullopt},
        {"0x20", std::nullopt},
        {"12 3", std::nullopt},
        {"1e3", std::nullopt},
        {"3.5", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"2147483648", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SettingsList::parseInteger(QString::fromLatin1(c.text)), c.value) << c.text;
}

class SettingsFile : public testing::Test {
protected:
    // Each test gets a fresh temporary folder, so Tavo.ini never exists until a test writes it.
    QString path() const { return folder.filePath(QStringLiteral("Tavo.ini")); }
    QTemporaryDir folder;
};

TEST_F(SettingsFile, AMissingFileGivesTheDefaultsAndIsCreatedEmptyWhenAsked)
{
    SettingsList settings;
    settings.Load(path());
    EXPECT_EQ(settings.lines().size(), SettingsList::MinimumLineCount);
    EXPECT_EQ(OptionStates::fromSettings(settings), OptionStates());
    EXPECT_FALSE(QFileInfo::exists(path())) << "reading writes nothing";
    SettingsList::CreateIfMissing(path());
    EXPECT_TRUE(QFileInfo::exists(path()));
    EXPECT_EQ(QFileInfo(path()).size(), 0);

    // "own font\r\n" is 10 bytes, so the unchanged size shows that CreateIfMissing left an
    // existing file alone.
    Fixtures::writeFile(path(), "own font\r\n");
    SettingsList::CreateIfMissing(path());
    EXPECT_EQ(QFileInfo(path()).size(), 10) << "a file that is there stays as it is";
}

TEST_F(SettingsFile, AShortFileIsFilledAndKeepsItsLines)
{
    Fixtures::writeFile(path(), "own font\r\n\r\nx\r\nDeutsch\r\n");
    SettingsList settings;
    settings.Load(path());
    EXPECT_EQ(settings.line(SettingsList::Language), QStringLiteral("Deutsch"));
    ASSERT_TRUE(settings.Save(path()).ok());
    const QByteArray saved = fileBytes(path());
    EXPECT_TRUE(saved.startsWith("own font\r\n\r\nx\r\nDeutsch\r\n"));
    // The four lines read, the empty second one included, are kept, and the list is filled out to
    // 41 lines, each ending in CR LF.
    EXPECT_EQ(saved.count("\r\n"), 41);
}

TEST_F(SettingsFile, ExtraLinesAndWindowsBytesSurvive)
{
    QByteArray bytes;
    for (int line = 0; line < 50; ++line)
        bytes += (line == 3 ? QByteArray("C:\\Sprachen\\Fran\xE7"
                                         "ais.lgtv")
                            : "line " + QByteArray::number(line)) +
                 "\r\n";
    Fixtures::writeFile(path(), bytes);
    SettingsList settings;
    settings.Load(path());
    EXPECT_EQ(settings.line(3), QStringLiteral("C:\\Sprachen\\Fran\u00E7ais.lgtv"));
    ASSERT_TRUE(settings.Save(path()).ok());
    EXPECT_EQ(fileBytes(path()), bytes);
}

TEST_F(SettingsFile, AFileThatCannotBeReadGivesTheDefaults)
{
    // A folder at the file's path makes both reading and saving fail, and the folder is left in
    // place.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Tavo.ini")));
    SettingsList settings;
    settings.Load(path());
    EXPECT_EQ(settings.lines().size(), SettingsList::MinimumLineCount);
    EXPECT_EQ(OptionStates::fromSettings(settings), OptionStates());
    EXPECT_FALSE(settings.Save(path()).ok());
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

// Only the exact literal counts, and a line differing in case gives the option's default. So
// "Sound off" leaves sound on and "mogeln verhindern" leaves prevention off. Skipping is allowed
// only for the literal spelled with a single p.
TEST(Options, EachOptionComesFromItsExactLiteral)
{
    const struct {
        int line;
        const char* text;
        // A member pointer lets one table check a different option in each row.
        bool OptionStates::*option;
        bool expected;
    } cases[] = {
        {SettingsList::Sound, "sound off", &OptionStates::sound, false},
        {SettingsList::Sound, "Sound off", &OptionStates::sound, true},
        {SettingsList::CaseSensitive, "not case sensitive", &OptionStates::caseSensitive, false},
        {SettingsList::CaseSensitive, "Not case sensitive", &OptionStates::caseSensitive, true},
        {SettingsList::PreventCheating, "Mogeln verhindern", &OptionStates::preventCheating, true},
        {SettingsList::PreventCheating, "mogeln verhindern", &OptionStates::preventCheating, false},
        {SettingsList::AllowSkipping, "Allow skiping", &OptionStates::allowSkipping, true},
        {SettingsList::AllowSkipping, "Allow skipping", &OptionStates::allowSkipping, false},
        {SettingsList::TimeLimit, "TimeLimit", &OptionStates::timeLimit, true},
        {SettingsList::TimeLimit, "No TimeLimit", &OptionStates::timeLimit, false},
        {SettingsList::MixAnswers, "Mix Answers", &OptionStates::mixAnswers, true},
        {SettingsList::MixAnswers, "Mix answers", &OptionStates::mixAnswers, false},
    };
    for (const auto& c : cases) {
        const OptionStates options =
            OptionStates::fromSettings(settingsOf({{c.line, QString::fromLatin1(c.text)}}));
        EXPECT_EQ(options.*c.option, c.expected) << c.text;
        // No row sets the explanations line, so noExplanations stays off.
        EXPECT_FALSE(options.noExplanations);
    }
}

TEST(Options, TimeLimitStaysWithinItsBox)
{
    const struct {
        const char* text;
        int minutes;
    } cases[] = {{"30", 30}, {"", 45},          {"abc", 45},  {"0", 1},
                 {"-5", 1},  {"99999999", 999}, {"999", 999}, {"1", 1}};
    // Unparsable text gives 45, and parsed values are clamped to 1…999. So 0 and -5 become 1, and
    // 99999999 becomes 999.
    for (const auto& c : cases) {
        const OptionStates options = OptionStates::fromSettings(
            settingsOf({{SettingsList::TimeLimitMinutes, QString::fromLatin1(c.text)}}));
        EXPECT_EQ(options.timeLimitMinutes, c.minutes) << c.text;
    }
}

TEST(Options, ClosingRewritesTheOptionLines)
{
    SettingsList settings = settingsOf({{SettingsList::Sound, QStringLiteral("Sound off")}});
    OptionStates options = OptionStates::fromSettings(settings);
    options.allowSkipping = true;
    options.timeLimitMinutes = 12;
    // "Sound off" is not the off literal, so sound reads as on and is written back as "sound on".
    // Options left at their defaults are written as their on or off literals. Prevention off
    // leaves its line empty.
    options.writeOnClose(settings);
    const struct {
        int line;
        const char* text;
    } expected[] = {
        {SettingsList::Sound, "sound on"},
        {SettingsList::CaseSensitive, "case sensitive"},
        {SettingsList::AllowSkipping, "Allow skiping"},
        {SettingsList::TimeLimit, "No TimeLimit"},
        {SettingsList::TimeLimitMinutes, "12"},
        {SettingsList::MixAnswers, "No Mix Answers"},
        {SettingsList::PreventCheating, ""},
    };
    for (const auto& e : expected)
        EXPECT_EQ(settings.line(e.line), QLatin1String(e.text)) << e.line;
}

} // namespace
