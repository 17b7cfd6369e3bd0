/*
 * Tests the line model of TQuestionnaire. It has four header lines (version line, title, author
 * and font name), then ten-line question records, and keeps any lines after the last full record
 * as surplus. numbered builds lists whose every line names its own place, so each expectation
 * shows which line a field read or moved. The tests cover counting, addressing, padding on write,
 * inserting, deleting and appending records. They also cover the title marks for the special font
 * and how StampVersion picks the version line.
 */
#include "questionnaire/Questionnaire.h"

#include <gtest/gtest.h>

namespace {

using Lines = LineFile::Lines;
using Q = TQuestionnaire;

// A questionnaire whose every line names its own place: "h1" for header line 1, "q2f5" for field 5
// of question 2, "s0" for the first surplus line.
TQuestionnaire numbered(int questions, int surplus = 0, const QByteArray& prefix = "")
{
    // Header: the version line, then title, author and font name as h1, h2 and h3.
    Lines lines = {Q::VersionLine1, prefix + "h1", prefix + "h2", prefix + "h3"};
    for (int n = 1; n <= questions; ++n) {
        for (int f = 0; f < Q::RecordLineCount; ++f)
            lines.append(prefix + "q" + QByteArray::number(n) + "f" + QByteArray::number(f));
    }
    for (int s = 0; s < surplus; ++s)
        lines.append(prefix + "s" + QByteArray::number(s));
    return TQuestionnaire(lines);
}

TEST(Questionnaire, VersionLineMustMatchExactly)
{
    // Only the two version lines exactly as they stand are valid: no added blank, BOM, other case
    // or other version number.
    const struct {
        QByteArray line;
        bool valid;
    } cases[] = {
        {Q::VersionLine1, true},
        {Q::VersionLine2, true},
        {QByteArray(Q::VersionLine1) + ' ', false},
        {' ' + QByteArray(Q::VersionLine1), false},
        {"\xEF\xBB\xBF" + QByteArray(Q::VersionLine1), false},
        {"** questionnaire for tavo version 1.0 **", false},
        {"** Questionnaire for Tavo Version 3.0 **", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TQuestionnaire({c.line, "t"}).HasValidVersionLine(), c.valid) << c.line.data();
    // A list with no lines has no version line at all.
    EXPECT_FALSE(TQuestionnaire().HasValidVersionLine());
}

TEST(Questionnaire, CountsCompleteRecordsOnly)
{
    const struct {
        qsizetype lines;
        int questions;
    } cases[] = {{0, 0}, {1, 0}, {3, 0}, {4, 0}, {13, 0}, {14, 1}, {17, 1}, {23, 1}, {24, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(TQuestionnaire(Lines(c.lines)).QuestionCount(), c.questions) << c.lines;
    }
}

TEST(Questionnaire, AddressesFieldsByQuestionAndField)
{
    // FieldLine(n, f) is 4 + 10 * (n - 1) + f, so AnswerCode, field 5, of question 3 is 4 + 20 + 5
    // = 29, and ExplanationFile is field 9.
    EXPECT_EQ(Q::FieldLine(1, Q::Question), 4);
    EXPECT_EQ(Q::FieldLine(1, Q::ExplanationFile), 13);
    EXPECT_EQ(Q::FieldLine(2, Q::Question), 14);
    EXPECT_EQ(Q::FieldLine(3, Q::AnswerCode), 29);

    TQuestionnaire questionnaire = numbered(2, 3);
    EXPECT_EQ(questionnaire.Title(), QByteArray("h1"));
    EXPECT_EQ(questionnaire.Author(), QByteArray("h2"));
    EXPECT_EQ(questionnaire.FontName(), QByteArray("h3"));
    EXPECT_EQ(questionnaire.GetField(2, Q::Hint), QByteArray("q2f8"));
    EXPECT_EQ(questionnaire.GetField(3, Q::Question), QByteArray("s0"))
        << "surplus lines are lines";
    EXPECT_EQ(questionnaire.GetField(9, Q::Question), QByteArray()) << "beyond the list: empty";
    EXPECT_EQ(questionnaire.GetField(0, Q::Question), QByteArray());

    questionnaire.SetField(2, Q::AnswerText, "Well done");
    // AnswerText is field 7: 4 + 10 + 7 = 21.
    EXPECT_EQ(questionnaire.line(21), QByteArray("Well done"));
    questionnaire.SetField(5, Q::ExplanationFile, "far.rtf");
    EXPECT_EQ(questionnaire.lineCount(), 54);
    EXPECT_EQ(questionnaire.GetField(5, Q::ExplanationFile), QByteArray("far.rtf"));
}

TEST(Questionnaire, ShortFilesReadMissingHeaderLinesAsEmpty)
{
    TQuestionnaire versionOnly({Q::VersionLine1});
    EXPECT_TRUE(versionOnly.HasValidVersionLine());
    EXPECT_EQ(versionOnly.Title(), QByteArray());
    EXPECT_EQ(versionOnly.Author(), QByteArray());
    EXPECT_EQ(versionOnly.FontName(), QByteArray());
    EXPECT_EQ(versionOnly.QuestionCount(), 0);

    // Setting the author pads the missing title with an empty line but adds nothing after the
    // author.
    versionOnly.SetAuthor("Anna Berger");
    EXPECT_EQ(versionOnly.lines(), (Lines{Q::VersionLine1, "", "Anna Berger"}));
}

TEST(Questionnaire, TitleMarksChooseWhereTheSpecialFontIsUsed)
{
    const struct {
        QByteArray title;
        Q::Marks marks; // {answers, question}
    } cases[] = {
        {"", {false, true}},       {"G", {false, true}},      {"Greek-", {false, true}},
        {"-", {true, false}},      {"-Greek", {true, false}}, {"--Greek", {true, true}},
        {"a-Greek", {true, true}}, {" -Greek", {true, true}},
    };
    // In these cases a '-' as second character marks both; otherwise a '-' as first character
    // marks the answers only; otherwise only the question uses the special font.
    for (const auto& c : cases)
        EXPECT_EQ(Q::TitleMarks(c.title), c.marks) << c.title.data();
}

TEST(Questionnaire, NewQuestionnaireHasOneFreeAnswerQuestion)
{
    const TQuestionnaire questionnaire = Q::NewQuestionnaire();
    // Fourteen lines, one header and one record, all empty but the font name and the free-answer
    // code '4' on question 1's AnswerCode line; the version line is left empty until StampVersion
    // fills it.
    Lines expected(14);
    expected[3] = Q::NormalFontName;
    expected[9] = "4";
    EXPECT_EQ(questionnaire.lines(), expected);
    EXPECT_FALSE(questionnaire.HasSpecialFont());
}

TEST(Questionnaire, EnsureQuestionOnlyGrows)
{
    TQuestionnaire questionnaire = numbered(1, 2);
    // numbered(1, 2) has 16 lines and question 3 needs 4 + 30 = 34; the two surplus lines stay in
    // place, so they become question 2's first two fields.
    questionnaire.EnsureQuestion(3);
    ASSERT_EQ(questionnaire.lineCount(), 34);
    EXPECT_EQ(questionnaire.line(14), QByteArray("s0")) << "surplus lines begin the next question";
    EXPECT_EQ(questionnaire.line(16), QByteArray());
    // A question that already exists changes nothing: EnsureQuestion never shrinks the list.
    questionnaire.EnsureQuestion(1);
    EXPECT_EQ(questionnaire.lineCount(), 34);
}

TEST(Questionnaire, InsertsAndDeletesWholeRecords)
{
    TQuestionnaire questionnaire = numbered(2, 1);
    // The empty record takes place 1 and the old records move down; even its AnswerCode stays
    // empty, unlike NewQuestionnaire's '4', and the surplus line stays at the end.
    questionnaire.InsertEmptyQuestion(1);
    ASSERT_EQ(questionnaire.QuestionCount(), 3);
    EXPECT_EQ(questionnaire.GetField(1, Q::Question), QByteArray());
    EXPECT_EQ(questionnaire.GetField(1, Q::AnswerCode), QByteArray());
    EXPECT_EQ(questionnaire.GetField(2, Q::Question), QByteArray("q1f0"));
    EXPECT_EQ(questionnaire.GetField(3, Q::ExplanationFile), QByteArray("q2f9"));
    EXPECT_EQ(questionnaire.lines().constLast(), QByteArray("s0"));

    // Deleting place 2, the moved q1, brings q2 up and removes ten lines: 35 - 10 = 25.
    questionnaire.DeleteQuestion(2);
    EXPECT_EQ(questionnaire.GetField(2, Q::Question), QByteArray("q2f0"));
    EXPECT_EQ(questionnaire.lineCount(), 25);

    questionnaire.DeleteQuestion(7);
    questionnaire.DeleteQuestion(0);
    EXPECT_EQ(questionnaire.lineCount(), 25) << "no such question: nothing changes";
}

TEST(Questionnaire, InsertingBehindTheLastQuestionAddsARecordThere)
{
    TQuestionnaire questionnaire = numbered(1);
    // Place 2 is one past the last question, which is accepted and appends the record.
    questionnaire.InsertEmptyQuestion(2);
    EXPECT_EQ(questionnaire.QuestionCount(), 2);
    EXPECT_EQ(questionnaire.GetField(1, Q::Question), QByteArray("q1f0"));
}

TEST(Questionnaire, AppendingKeepsEveryFieldInItsPlace)
{
    // The receiving list has three surplus lines: the appended records still start on a record
    // boundary, and the surplus lines follow them.
    TQuestionnaire questionnaire = numbered(2, 3);
    questionnaire.AppendQuestions(numbered(2, 4, "other "));
    ASSERT_EQ(questionnaire.QuestionCount(), 4);
    EXPECT_EQ(questionnaire.Title(), QByteArray("h1"));
    EXPECT_EQ(questionnaire.GetField(2, Q::ExplanationFile), QByteArray("q2f9"));
    for (int f = 0; f < Q::RecordLineCount; ++f) {
        EXPECT_EQ(questionnaire.GetField(3, f), "other q1f" + QByteArray::number(f));
        EXPECT_EQ(questionnaire.GetField(4, f), "other q2f" + QByteArray::number(f));
    }
    EXPECT_EQ(questionnaire.lines().sliced(44), (Lines{"s0", "s1", "s2"}));
}

TEST(Questionnaire, AppendingToAHeaderOnlyList)
{
    TQuestionnaire questionnaire({Q::VersionLine1});
    questionnaire.AppendQuestions(numbered(1, 0, "other "));
    EXPECT_EQ(questionnaire.QuestionCount(), 1);
    EXPECT_EQ(questionnaire.GetField(1, Q::Question), QByteArray("other q1f0"));

    const Lines before = questionnaire.lines();
    questionnaire.AppendQuestions(numbered(0, 5, "other "));
    EXPECT_EQ(questionnaire.lines(), before) << "a list without a question adds nothing";
}

TEST(Questionnaire, VersionFollowsTheAnswerCodes)
{
    const struct {
        Lines codes;
        const char* version;
    } cases[] = {
        {{"0", "4", "3"}, Q::VersionLine1},
        {{"", "4"}, Q::VersionLine1},
        {{"0", "02"}, Q::VersionLine2},
        {{"123"}, Q::VersionLine2},
    };
    for (const auto& c : cases) {
        TQuestionnaire questionnaire = numbered(int(c.codes.size()));
        questionnaire.setLine(0, Q::VersionLine2);
        for (int n = 1; n <= c.codes.size(); ++n)
            questionnaire.SetField(n, Q::AnswerCode, c.codes[n - 1]);
        questionnaire.StampVersion();
        EXPECT_EQ(questionnaire.line(0), QByteArray(c.version)) << c.codes.join(',').data();
    }

    // A code-like surplus line belongs to no question.
    TQuestionnaire withSurplus = numbered(1, 6);
    withSurplus.SetField(1, Q::AnswerCode, "1");
    withSurplus.StampVersion();
    EXPECT_EQ(withSurplus.line(0), QByteArray(Q::VersionLine1));

    TQuestionnaire fresh = Q::NewQuestionnaire();
    // The empty version line of a new questionnaire is filled in by stamping.
    fresh.StampVersion();
    EXPECT_EQ(fresh.line(0), QByteArray(Q::VersionLine1));
}

} // namespace
