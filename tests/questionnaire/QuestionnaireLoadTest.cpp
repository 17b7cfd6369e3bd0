/*
 * Exercises TQuestionnaire loading and saving on real files. A parameterised suite loads damaged
 * byte sequences through LoadFromFile and checks the version flag, the question count and the line
 * count. It also checks that LoadFromStream splits the same bytes into the same lines. Other tests
 * cover a NUL byte that cuts a load short and paths that cannot be read. They also cover line ends
 * on save, round trips of every byte but NUL, CR and LF, and the sample questionnaires in the test
 * data.
 */
#include "Fixtures.h"
#include "questionnaire/Questionnaire.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Lines = LineFile::Lines;
using Q = TQuestionnaire;

// Records a failure if the file cannot be opened, in which case the read yields nothing.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Fourteen lines: a header and one question.
const QByteArray OneQuestion = QByteArray(Q::VersionLine1) +
                               "\r\nCapitals\r\nAnna Berger\r\nMS Sans Serif\r\n"
                               "Capital of France?\r\nParis\r\nLyon\r\n\r\n\r\n0\r\n\r\n"
                               "Paris it is.\r\nOn the Seine\r\nFrance.rtf\r\n";

// One row of the suite: the bytes to load and what the loader must report, where valid is
// HasValidVersionLine, questions is QuestionCount and lines is lineCount.
struct BadInput {
    const char* name;
    QByteArray bytes;
    bool valid;
    int questions;
    qsizetype lines;
};

// gtest calls this to print a parameter, so a failure shows the case name instead of a dump of the
// bytes.
void PrintTo(const BadInput& c, std::ostream* out)
{
    *out << c.name;
}

class QuestionnaireFromBytes : public testing::TestWithParam<BadInput> {};

TEST_P(QuestionnaireFromBytes, YieldsTheLinesTheRulesGive)
{
    const BadInput& c = GetParam();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("input.tve"));
    Fixtures::writeFile(path, c.bytes);

    TQuestionnaire fromFile;
    // A damaged file still loads successfully; the damage shows only in the three values compared
    // below.
    ASSERT_TRUE(fromFile.LoadFromFile(path).ok());
    EXPECT_EQ(fromFile.HasValidVersionLine(), c.valid);
    EXPECT_EQ(fromFile.QuestionCount(), c.questions);
    EXPECT_EQ(fromFile.lineCount(), c.lines);

    TQuestionnaire fromStream;
    fromStream.LoadFromStream(c.bytes);
    EXPECT_EQ(fromStream.lines(), fromFile.lines());
}

QByteArray binaryBytes()
{
    QByteArray bytes;
    for (int i = 0; i < 4096; ++i)
        bytes.append(char((i * 7919 + 13) % 251 + 1)); // no NUL byte among them
    return bytes;
}

// A NUL byte where answer B begins: the rest of the file is not read.
QByteArray withNulBeforeLyon()
{
    // Offset of answer B, the line after 'Paris'; the NUL goes right in front of it.
    const qsizetype at = OneQuestion.indexOf("Lyon");
    return OneQuestion.first(at) + '\0' + OneQuestion.sliced(at);
}

// TruncatedRecord stops just before the answer-code line "0", leaving nine whole lines and no
// complete record. NulInTheMiddle keeps the six lines up to 'Paris'. In MixedLineEnds a lone LF
// and a lone CR each end a line, so the count stays 14. A BOM, or the blank at offset 40, clears
// only the version flag.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuestionnaireFromBytes,
    testing::Values(
        BadInput{"Complete", OneQuestion, true, 1, 14}, BadInput{"Empty", "", false, 0, 0},
        BadInput{"VersionLineOnly", QByteArray(Q::VersionLine2) + "\r\n", true, 0, 1},
        BadInput{"TruncatedRecord", OneQuestion.first(OneQuestion.indexOf("0\r\n")), true, 0, 9},
        BadInput{"ByteOrderMark", "\xEF\xBB\xBF" + OneQuestion, false, 1, 14},
        BadInput{"TrailingBlank", OneQuestion.sliced(0, 40) + ' ' + OneQuestion.sliced(40), false,
                 1, 14},
        BadInput{"NulInTheMiddle", withNulBeforeLyon(), true, 0, 6},
        BadInput{"MixedLineEnds", QByteArray(OneQuestion).replace("\r\nLyon\r\n", "\nLyon\r"), true,
                 1, 14},
        BadInput{"SurplusLines", OneQuestion + "one\r\ntwo\r\nthree\r\n", true, 1, 17}),
    [](const testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

TEST(QuestionnaireFile, BinaryContentLoadsWithoutHarm)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("binary.tve"));
    Fixtures::writeFile(path, binaryBytes());
    TQuestionnaire questionnaire;
    ASSERT_TRUE(questionnaire.LoadFromFile(path).ok());
    EXPECT_FALSE(questionnaire.HasValidVersionLine());
    // The loader's lines equal what LineFile::split makes of the same bytes.
    EXPECT_EQ(questionnaire.lines(), LineFile::split(binaryBytes()).lines);
}

TEST(QuestionnaireFile, ALoadCutShortByNulSaysWhere)
{
    TQuestionnaire questionnaire;
    questionnaire.LoadFromStream(withNulBeforeLyon());
    ASSERT_TRUE(questionnaire.CutAtNul().has_value());
    // byteOffset is where the NUL byte sits, equal to the offset of 'Lyon' in the bytes without
    // it; lineIndex 6 is answer B's line, the first one lost.
    EXPECT_EQ(questionnaire.CutAtNul()->byteOffset, OneQuestion.indexOf("Lyon"));
    EXPECT_EQ(questionnaire.CutAtNul()->lineIndex, 6);

    questionnaire.LoadFromStream(OneQuestion);
    EXPECT_FALSE(questionnaire.CutAtNul().has_value()) << "each load says it anew";
}

TEST(QuestionnaireFile, WhatCannotBeReadIsReportedAndLeavesNoLines)
{
    QTemporaryDir folder;
    // A missing file, a folder and an empty path must each fail; the questionnaire starts with two
    // old lines so that the test can see a failed load empty it.
    for (const QString& path :
         {folder.filePath(QStringLiteral("missing.tve")), folder.path(), QString()}) {
        TQuestionnaire questionnaire({Q::VersionLine1, "old"});
        const FileResult result = questionnaire.LoadFromFile(path);
        EXPECT_FALSE(result.ok()) << path.toStdString();
        EXPECT_EQ(questionnaire.lineCount(), 0);
        EXPECT_FALSE(questionnaire.HasValidVersionLine());
    }
}

TEST(QuestionnaireFile, SavingWritesCrLfAfterEveryLine)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("mixed.tve"));
    Fixtures::writeFile(
        path, QByteArray(OneQuestion).replace("\r\n", "\n").replace("Paris\n", "Paris\r"));
    TQuestionnaire questionnaire;
    ASSERT_TRUE(questionnaire.LoadFromFile(path).ok());
    ASSERT_TRUE(questionnaire.SaveToFile(path).ok());
    EXPECT_EQ(readBytes(path), OneQuestion);
}

TEST(QuestionnaireFile, EveryByteButNulCrAndLfSurvivesLoadAndSave)
{
    QByteArray bytes = QByteArray(Q::VersionLine1) + "\r\n";
    // Byte values 1 to 255 except CR and LF, with a CRLF after each multiple of 16, so every byte
    // appears once and no line is empty.
    for (int byte = 1; byte < 256; ++byte) {
        if (byte != '\r' && byte != '\n')
            bytes.append(char(byte)).append(byte % 16 == 0 ? "\r\n" : "");
    }
    bytes.append("\r\n");
    QTemporaryDir folder;
    const QString in = folder.filePath(QStringLiteral("in.tvx"));
    const QString out = folder.filePath(QStringLiteral("out.tvx"));
    Fixtures::writeFile(in, bytes);
    TQuestionnaire questionnaire;
    ASSERT_TRUE(questionnaire.LoadFromFile(in).ok());
    ASSERT_TRUE(questionnaire.SaveToFile(out).ok());
    EXPECT_EQ(readBytes(out), bytes);
}

TEST(QuestionnaireFile, EverySampleIsValidAndSurvivesLoadAndSaveByteForByte)
{
    QTemporaryDir folder;
    // Every file matching *.tv? directly in the test-data folder 'Tavo Files', without descending
    // into subfolders.
    QDirIterator samples(Fixtures::dataPath(QStringLiteral("Tavo Files")),
                         {QStringLiteral("*.tv?")}, QDir::Files);
    int count = 0;
    while (samples.hasNext()) {
        const QString sample = samples.next();
        SCOPED_TRACE(sample.toStdString());
        TQuestionnaire questionnaire;
        ASSERT_TRUE(questionnaire.LoadFromFile(sample).ok());
        EXPECT_TRUE(questionnaire.HasValidVersionLine());
        EXPECT_GT(questionnaire.QuestionCount(), 0);
        // Four header lines and ten per question with nothing left over, so no sample has surplus
        // lines.
        EXPECT_EQ(questionnaire.lineCount(), 4 + 10 * questionnaire.QuestionCount());
        EXPECT_FALSE(questionnaire.CutAtNul().has_value());

        const QString copy = folder.filePath(QStringLiteral("copy"));
        ASSERT_TRUE(questionnaire.SaveToFile(copy).ok());
        EXPECT_EQ(readBytes(copy), readBytes(sample));

        // StampVersion derives the version line from the answer codes, so a sample's stored line
        // must already be the one it would get.
        const QByteArray version = questionnaire.line(0);
        questionnaire.StampVersion();
        EXPECT_EQ(questionnaire.line(0), version) << "the sample names the version its codes need";
        ++count;
    }
    // Keeps the test from passing when no sample is found at all.
    EXPECT_GE(count, 4);
}

} // namespace
