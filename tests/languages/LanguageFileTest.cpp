/*
 * Tests LanguageFile::Read and LanguageCodeOf. Read accepts a file only when its first line is
 * exactly the header and it has 293 lines in all, and it decodes each line from Windows-1252
 * without trimming. LanguageCodeOf maps a file name to a language code. Missing paths and folders
 * give a status of their own, distinct from invalid contents.
 */
#include "languages/LanguageFile.h"

#include "Fixtures.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Builds the header plus lines - 1 text lines joined by CR LF, so lines counts the header; end
// follows the last line.
QByteArray languageFile(int lines, const QByteArray& header = LanguageFile::Header,
                        const QByteArray& end = "\r\n")
{
    QByteArray bytes = header;
    for (int line = 1; line < lines; ++line)
        bytes += "\r\ntext " + QByteArray::number(line);
    return bytes + end;
}

TEST(LanguageFile, OnlyExactly293LinesUnderTheExactHeaderAreValid)
{
    // A final line end is optional, and a lone LF counts as a line end. One line too few or too
    // many, another header, a trailing blank, a NUL inside a line, binary data or an empty file
    // each make the file invalid.
    const struct {
        const char* name;
        QByteArray bytes;
        LanguageFile::Status status;
    } cases[] = {
        {"valid", languageFile(293), LanguageFile::Status::Valid},
        {"no line end at the end", languageFile(293, LanguageFile::Header, ""),
         LanguageFile::Status::Valid},
        {"lone LF", languageFile(293).replace("\r\n", "\n"), LanguageFile::Status::Valid},
        {"292 lines", languageFile(292), LanguageFile::Status::Invalid},
        {"294 lines", languageFile(294), LanguageFile::Status::Invalid},
        {"other version", languageFile(293, "** Language file Version 1.5 for Tavo **"),
         LanguageFile::Status::Invalid},
        {"trailing blank", languageFile(293, QByteArray(LanguageFile::Header) + ' '),
         LanguageFile::Status::Invalid},
        {"NUL cuts it short", languageFile(293).replace("text 200", QByteArray("te\0t", 4)),
         LanguageFile::Status::Invalid},
        {"binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), LanguageFile::Status::Invalid},
        {"empty", QByteArray(), LanguageFile::Status::Invalid},
    };
    QTemporaryDir folder;
    for (const auto& c : cases) {
        const QString path = folder.filePath(QLatin1String(c.name));
        Fixtures::writeFile(path, c.bytes);
        EXPECT_EQ(LanguageFile::Read(path).status, c.status) << c.name;
    }
    // A missing path and a folder both report Missing rather than Invalid.
    EXPECT_EQ(LanguageFile::Read(folder.filePath(QStringLiteral("missing"))).status,
              LanguageFile::Status::Missing);
    EXPECT_EQ(LanguageFile::Read(folder.path()).status, LanguageFile::Status::Missing);
}

TEST(LanguageFile, LinesAreWindows1252AsTheyStand)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("x.lgtv"));
    Fixtures::writeFile(path, languageFile(293).replace("text 11", "  Fran\xE7"
                                                                   "ais  "));
    const LanguageFile::Contents contents = LanguageFile::Read(path);
    ASSERT_EQ(contents.lines.size(), 293);
    EXPECT_EQ(contents.lines[11], QStringLiteral("  Fran\u00E7ais  "));
}

TEST(LanguageFile, LanguageCodeComesFromTheExactFileName)
{
    // Each of the four exact names shown gets its own code. The other names shown, including
    // another case and the empty name, give 6.
    const struct {
        const char* name;
        int code;
    } cases[] = {
        {"English.lgtv", 2}, {"Deutsch.lgtv", 3},  {"Francais.lgtv", 4}, {"Espanol.lgtv", 5},
        {"espanol.lgtv", 6}, {"Italiano.lgtv", 6}, {"Espanol.LGTV", 6},  {"", 6}};
    for (const auto& c : cases)
        EXPECT_EQ(LanguageFile::LanguageCodeOf(QLatin1String(c.name)), c.code) << c.name;
}

} // namespace
