/*
 * Reads, edits and writes a questionnaire held as its list of byte lines. A question's field is
 * found by arithmetic over the four header lines and the ten-line records. Every setter first
 * grows the list with empty lines, so a write past the end extends the list, and every getter
 * reads a missing line as empty. Inserting and deleting move whole ten-line blocks, so every later
 * field keeps its offset within its record.
 */
#include "questionnaire/Questionnaire.h"

#include <algorithm>

TQuestionnaire::TQuestionnaire(LineFile::Lines lines) : m_lines(std::move(lines)) {}

TQuestionnaire TQuestionnaire::NewQuestionnaire()
{
    TQuestionnaire questionnaire;
    // EnsureQuestion(1) gives 14 empty lines, the header included, before the font name and the
    // answer code are set.
    questionnaire.EnsureQuestion(1);
    questionnaire.SetFontName(NormalFontName);
    questionnaire.SetField(1, AnswerCode, "4");
    return questionnaire;
}

FileResult TQuestionnaire::LoadFromFile(const QString& path)
{
    LineFile::Text text;
    const FileResult result = LineFile::read(path, text);
    m_lines = std::move(text.lines);
    m_cutAtNul = text.cutAtNul;
    return result;
}

void TQuestionnaire::LoadFromStream(QByteArrayView bytes)
{
    LineFile::Text text = LineFile::split(bytes);
    m_lines = std::move(text.lines);
    m_cutAtNul = text.cutAtNul;
}

FileResult TQuestionnaire::SaveToFile(const QString& path) const
{
    return LineFile::write(path, m_lines);
}

bool TQuestionnaire::HasValidVersionLine() const
{
    if (m_lines.isEmpty())
        return false;
    const QByteArray& first = m_lines.constFirst();
    return first == VersionLine1 || first == VersionLine2;
}

int TQuestionnaire::QuestionCount() const
{
    // Only complete records count: 27 lines give (27 - 4) / 10 = 2 questions, and the last three
    // lines belong to none.
    return m_lines.size() < HeaderLineCount
               ? 0
               : int((m_lines.size() - HeaderLineCount) / RecordLineCount);
}

int TQuestionnaire::FieldLine(int question, int field)
{
    return RecordLineCount * question - 6 + field;
}

QByteArray TQuestionnaire::GetField(int question, int field) const
{
    return question < 1 ? QByteArray() : line(FieldLine(question, field));
}

void TQuestionnaire::SetField(int question, int field, const QByteArray& text)
{
    if (question >= 1)
        setLine(FieldLine(question, field), text);
}

TQuestionnaire::Marks TQuestionnaire::TitleMarks(QByteArrayView title)
{
    const bool first = !title.isEmpty() && title[0] == '-';
    const bool second = title.size() >= 2 && title[1] == '-';
    // A '-' in first place alone marks only the answers, a '-' in second place marks both, and no
    // '-' at all marks only the question. For example, "-x" marks the answers, "x-" marks both,
    // and "ab" marks the question.
    return {first || second, !first || second};
}

bool TQuestionnaire::HasSpecialFont() const
{
    return FontName() != NormalFontName;
}

void TQuestionnaire::EnsureQuestion(int question)
{
    growTo(HeaderLineCount + qsizetype(RecordLineCount) * question);
}

void TQuestionnaire::InsertEmptyQuestion(int question)
{
    if (question < 1)
        return;
    const qsizetype at = FieldLine(question, Question);
    // Growing the list to the record's start first lets a question beyond the end be inserted
    // behind empty lines.
    growTo(at);
    m_lines.insert(at, RecordLineCount, QByteArray());
}

void TQuestionnaire::DeleteQuestion(int question)
{
    if (question < 1)
        return;
    const qsizetype from = FieldLine(question, Question);
    // A trailing record that is not complete loses only the lines it has.
    if (from < m_lines.size())
        m_lines.remove(from, std::min<qsizetype>(RecordLineCount, m_lines.size() - from));
}

void TQuestionnaire::AppendQuestions(const TQuestionnaire& other)
{
    const qsizetype appendedCount = other.recordsEnd() - HeaderLineCount;
    if (appendedCount <= 0)
        return;
    const qsizetype at = recordsEnd();
    // The inserted empty lines are overwritten by copy_n. Lines of this list after its last
    // complete record move behind the copied records.
    growTo(at);
    m_lines.insert(at, appendedCount, QByteArray());
    std::copy_n(other.m_lines.cbegin() + HeaderLineCount, appendedCount, m_lines.begin() + at);
}

void TQuestionnaire::StampVersion()
{
    const int count = QuestionCount();
    bool severalCorrect = false;
    // Any code longer than one character, such as "02", means several correct answers and ends the
    // search.
    for (int question = 1; question <= count && !severalCorrect; ++question)
        severalCorrect = GetField(question, AnswerCode).size() > 1;
    setLine(0, severalCorrect ? VersionLine2 : VersionLine1);
}

void TQuestionnaire::setLine(qsizetype index, const QByteArray& text)
{
    if (index < 0)
        return;
    growTo(index + 1);
    m_lines[index] = text;
}

void TQuestionnaire::clear()
{
    m_lines.clear();
    m_cutAtNul.reset();
}

void TQuestionnaire::growTo(qsizetype lineCount)
{
    if (m_lines.size() < lineCount)
        m_lines.resize(lineCount);
}

qsizetype TQuestionnaire::recordsEnd() const
{
    return HeaderLineCount + qsizetype(RecordLineCount) * QuestionCount();
}
