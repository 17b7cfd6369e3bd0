/*
 * Tests LineFile's splitting of bytes into lines, its joining of lines into bytes, and its reading
 * and writing of files. The split rules run as parameterized tests. Each SplitCase gives input
 * bytes and the expected lines, and, where a NUL occurs, the byte offset and line index that split
 * reports for it. Join is checked on its own and by a round trip over almost every byte value. The
 * disk tests work in a fresh temporary folder per test and check both file content and the
 * FileResult problem kind for each failing path.
 */
#include "platform/LineFile.h"

#include "Fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

using Lines = LineFile::Lines;

struct SplitCase {
    const char* name;
    QByteArray bytes;
    Lines lines;
    qsizetype nulOffset = -1; // -1: no NUL byte
    // Index of the line in which the NUL cut falls; it is only compared when nulOffset is not
    // negative.
    qsizetype nulLine = -1;
};

// gtest calls PrintTo to show a parameter; printing only the name keeps raw bytes such as NUL out
// of test names and failure output.
void PrintTo(const SplitCase& c, std::ostream* out)
{
    *out << c.name;
}

class LineSplitting : public testing::TestWithParam<SplitCase> {};

TEST_P(LineSplitting, FollowsTheLineEndAndNulRules)
{
    const SplitCase& c = GetParam();
    const LineFile::Text text = LineFile::split(c.bytes);
    EXPECT_EQ(text.lines, c.lines);
    // A negative nulOffset means the split must report no cut at all.
    if (c.nulOffset < 0) {
        EXPECT_FALSE(text.cutAtNul.has_value());
    } else {
        // ASSERT rather than EXPECT, so cutAtNul is never dereferenced when it is empty.
        ASSERT_TRUE(text.cutAtNul.has_value());
        EXPECT_EQ(text.cutAtNul->byteOffset, c.nulOffset);
        EXPECT_EQ(text.cutAtNul->lineIndex, c.nulLine);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineSplitting,
    testing::Values(SplitCase{"Empty", "", {}}, SplitCase{"NoLineEnd", "a", {"a"}},
                    SplitCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
                    SplitCase{"LastLineWithoutEnd", "a\r\nb", {"a", "b"}},
                    SplitCase{"LoneCr", "a\rb\r", {"a", "b"}},
                    SplitCase{"LoneLf", "a\nb\n", {"a", "b"}},
                    SplitCase{"LfCrIsTwoLineEnds", "a\n\rb", {"a", "", "b"}},
                    SplitCase{"CrCrLf", "a\r\r\nb", {"a", "", "b"}},
                    SplitCase{"Mixed", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
                    SplitCase{"EmptyLines", "\r\n\r\nx\r\n\r\n", {"", "", "x", ""}},
                    SplitCase{"NulInsideALine", QByteArray("ab\0cd\r\nef", 9), {"ab"}, 2, 0},
                    SplitCase{"NulAtALineStart", QByteArray("ab\r\n\0cd", 7), {"ab"}, 4, 1},
                    SplitCase{"NulFirst", QByteArray("\0ab", 3), {}, 0, 0}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

// Every line, including the last, gets a CRLF, so no lines give no bytes and one empty line gives
// a bare CRLF.
TEST(LineJoining, EndsEveryLineWithCrLf)
{
    EXPECT_EQ(LineFile::join({}), QByteArray());
    EXPECT_EQ(LineFile::join({""}), QByteArray("\r\n"));
    EXPECT_EQ(LineFile::join({"a", "", "b"}), QByteArray("a\r\n\r\nb\r\n"));
}

TEST(LineJoining, LinesOfEveryOtherByteSurviveJoinAndSplit)
{
    Lines lines;
    QByteArray line;
    // Bytes 1 to 255 without CR and LF are 253 bytes, cut into 6 lines of 37 and one of 31. Byte 0
    // is left out because split cuts at a NUL.
    for (int byte = 1; byte < 256; ++byte) {
        if (byte == '\r' || byte == '\n')
            continue;
        line.append(char(byte));
        if (line.size() == 37) {
            lines.append(line);
            line.clear();
        }
    }
    lines.append(line);
    // A trailing empty line checks that its CRLF survives the round trip as a line of its own.
    lines.append(QByteArray());
    EXPECT_EQ(LineFile::split(LineFile::join(lines)).lines, lines);
}

class LineFileOnDisk : public testing::Test {
protected:
    // Paths point into the per-test QTemporaryDir, which is removed with the fixture.
    QString file(const QString& name) const { return folder.filePath(name); }
    QTemporaryDir folder;
};

TEST_F(LineFileOnDisk, WritesAndReadsBack)
{
    // The byte 0xE9 is not valid UTF-8 on its own, so the check shows that bytes are written
    // unchanged, with no text conversion.
    const Lines lines = {"** first **", "", "caf\xE9"};
    ASSERT_TRUE(LineFile::write(file("a.txt"), lines).ok());
    QFile written(file("a.txt"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("** first **\r\n\r\ncaf\xE9\r\n"));

    LineFile::Text text;
    ASSERT_TRUE(LineFile::read(file("a.txt"), text).ok());
    EXPECT_EQ(text.lines, lines);
}

TEST_F(LineFileOnDisk, AnEmptyListGivesAnEmptyFile)
{
    ASSERT_TRUE(LineFile::write(file("empty.txt"), {}).ok());
    EXPECT_EQ(QFileInfo(file("empty.txt")).size(), 0);
    LineFile::Text text;
    EXPECT_TRUE(LineFile::read(file("empty.txt"), text).ok());
    EXPECT_TRUE(text.lines.isEmpty());
}

TEST_F(LineFileOnDisk, ReadingWhatIsNoFileFails)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub")));
    // An empty path is reported as Missing, the same as a name that does not exist.
    const std::pair<QString, FileResult::Problem> cases[] = {
        {file("missing.txt"), FileResult::Problem::Missing},
        {file("sub"), FileResult::Problem::IsFolder},
        {QString(), FileResult::Problem::Missing},
    };
    for (const auto& [path, problem] : cases) {
        LineFile::Text text;
        // The stale line checks that a failed read clears the lines instead of leaving earlier
        // content in place.
        text.lines = {"stale"};
        const FileResult result = LineFile::read(path, text);
        EXPECT_FALSE(result.ok()) << path.toStdString();
        EXPECT_EQ(result.problem(), problem) << path.toStdString();
        EXPECT_EQ(result.path(), path);
        EXPECT_FALSE(result.error().isEmpty());
        EXPECT_TRUE(text.lines.isEmpty());
    }
}

TEST_F(LineFileOnDisk, AFailedWriteLeavesTheOldFileAsItWas)
{
    const QByteArray old = "old content\r\n";
    Fixtures::writeFile(file("keep.txt"), old);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder")));

    // The disk fills up half-way through the write: the file size limit stands in for it.
    Lines many(20000, QByteArray("a line of the new content"));
    // With SIGXFSZ ignored, a write past the size limit fails with an error instead of ending the
    // test process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previousLimit{};
    getrlimit(RLIMIT_FSIZE, &previousLimit);
    rlimit small = previousLimit;
    // 20000 lines of 25 bytes plus CRLF make 540000 bytes, so a 4096-byte limit stops the write
    // early.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    const FileResult full = LineFile::write(file("keep.txt"), many);
    // The limit and the signal handler are restored right after the write, so later steps and
    // later tests write normally.
    setrlimit(RLIMIT_FSIZE, &previousLimit);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(full.problem(), FileResult::Problem::CannotWrite);
    // Writing onto a folder is reported as IsFolder, while writing into a folder that does not
    // exist is reported as CannotWrite.
    EXPECT_EQ(LineFile::write(file("folder"), many).problem(), FileResult::Problem::IsFolder);
    EXPECT_EQ(LineFile::write(file("no such folder/new.txt"), many).problem(),
              FileResult::Problem::CannotWrite);

    QFile kept(file("keep.txt"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), old);
    EXPECT_TRUE(QFileInfo(file("folder")).isDir());
    // No temporary file is left behind either.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.txt")});
}

} // namespace
