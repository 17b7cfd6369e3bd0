/*
 * Tests QuestionRecord, the ten fields of one question read from and written into a
 * TQuestionnaire. Also tests QuestionClipboard, which copies a record as ten CRLF-ended lines and
 * accepts a clipboard text only in that shape.
 */
#include "composer/QuestionRecord.h"

#include "platform/Ansi.h"
#include "questionnaire/Questionnaire.h"

#include <gtest/gtest.h>

namespace {

// Builds an answer set from letters, 'A' as bit 0; the letters are not checked.
AnswerCode::Answers answers(const char* letters)
{
    AnswerCode::Answers set;
    for (const char* letter = letters; *letter; ++letter)
        set.set(std::size_t(*letter - 'A'));
    return set;
}

TEST(QuestionRecord, ReadsTheAnswerCodeAsTheFieldsShowIt)
{
    const struct {
        const char* code;
        bool notMultipleChoice;
        const char* correct;
    } cases[] = {
        {"4", true, ""},         {"", true, ""},      {"0", false, "A"}, {"13", false, "BD"},
        {"31", false, "BD"},     {"x2", false, "C"},  {"5", true, ""},   {"44", true, ""},
        {"0123", false, "ABCD"}, {"4 0", false, "A"},
    };
    for (const auto& c : cases) {
        TQuestionnaire document;
        document.SetField(1, TQuestionnaire::AnswerCode, c.code);
        const QuestionRecord record = QuestionRecord::read(document, 1);
        EXPECT_EQ(record.notMultipleChoice, c.notMultipleChoice) << "code " << c.code;
        EXPECT_EQ(record.correct, answers(c.correct)) << "code " << c.code;
    }
}

TEST(QuestionRecord, EncodesTheMarks)
{
    QuestionRecord record;
    // A default record is not multiple choice, so it writes "4".
    EXPECT_EQ(record.answerCode(), QByteArray("4"));
    record.notMultipleChoice = false;
    EXPECT_EQ(record.answerCode(), QByteArray()) << "no mark at all";
    record.correct = answers("CA");
    // Digits come out in answer order: C and A give "02".
    EXPECT_EQ(record.answerCode(), QByteArray("02"));
}

TEST(QuestionRecord, WritesAndReadsBackEveryField)
{
    QuestionRecord record;
    record.question = "Which are prime?";
    record.answers = {"2", "4", "7", "9"};
    record.notMultipleChoice = false;
    record.correct = answers("AC");
    record.keepOrder = true;
    record.answerText = "Yes.";
    record.hint = "Divisors";
    record.explanationFile = "primes.rtf";

    TQuestionnaire document = TQuestionnaire::NewQuestionnaire();
    record.writeInto(document, 2);
    EXPECT_EQ(document.lineCount(), 24);
    EXPECT_EQ(document.line(19), QByteArray("02"));
    EXPECT_EQ(document.line(20), QByteArray("C"));
    EXPECT_EQ(QuestionRecord::read(document, 2), record);
    EXPECT_EQ(QuestionRecord::fromLines(record.lines()), record);

    // A record number past the end reads as the default record.
    const QuestionRecord missing = QuestionRecord::read(document, 7);
    EXPECT_EQ(missing, QuestionRecord()) << "a record the list does not hold reads as empty";
}

TEST(QuestionClipboard, TextIsTenLinesEachEndingWithCrLf)
{
    QuestionRecord record;
    record.question = "Caf\xe9?";
    record.keepOrder = true;
    const QString text = QuestionClipboard::text(record);
    // The question, four empty answers, code "4", order mark "C" and three empty fields, each
    // ended by CRLF.
    EXPECT_EQ(text, QString::fromUtf8("Café?\r\n\r\n\r\n\r\n\r\n4\r\nC\r\n\r\n\r\n\r\n"));
}

TEST(QuestionClipboard, CountsTheLinesOfAClipboardText)
{
    // Nine CRLF-ended lines; each case adds to them.
    const QString ten = QStringLiteral("q\r\na\r\nb\r\nc\r\nd\r\n4\r\n\r\nt\r\nh\r\n");
    const struct {
        QString text;
        bool isQuestion;
        const char* what;
    } cases[] = {
        {ten + QStringLiteral("e\r\n"), true, "ten lines as copied"},
        {ten + QStringLiteral("e"), true, "no final line break, tenth line not empty"},
        {ten, false, "nine lines"},
        {ten + QStringLiteral("e\r\nf\r\n"), false, "eleven lines"},
        {ten + QStringLiteral("\r\n\r\n"), false, "ten lines and an empty eleventh"},
        {ten + QStringLiteral("e\r\n\r\n"), false, "an empty piece before the last counts"},
        {QString(), false, "empty clipboard"},
        {ten + QStringLiteral("e\nf\r\n"), false, "a lone line feed inside a field"},
        {ten + QStringLiteral("e\rf\r\n"), false, "a lone carriage return inside a field"},
        {ten + QStringLiteral("e") + QChar(0) + QStringLiteral("\r\n"), false, "a NUL byte"},
    };
    for (const auto& c : cases) {
        // Only exactly ten pieces give the fields. A final CRLF is allowed, but one more empty
        // piece makes eleven, and a lone CR, LF or NUL inside a field rejects the text.
        const std::optional<QStringList> lines = QuestionClipboard::lines(c.text);
        EXPECT_EQ(lines.has_value(), c.isQuestion) << c.what;
        if (lines && c.isQuestion) {
            EXPECT_EQ(lines->size(), 10) << c.what;
            EXPECT_EQ(lines->constLast(), QStringLiteral("e")) << c.what;
        }
    }
}

} // namespace
