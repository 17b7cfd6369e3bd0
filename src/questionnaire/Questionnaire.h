#pragma once

#include "platform/FileResult.h"
#include "platform/LineFile.h"

#include <QByteArray>
#include <QList>

#include <optional>

// A questionnaire as the ordered list of its lines, exactly as they stand in the file. Lines 0 to 3
// are the header (version line, title, author, font name); from line 4 on every question occupies
// a record of ten lines. Questions are numbered from 1 and fields from 0 to 9 (QuestionField).
// Lines after the last complete record belong to no question and are kept as they are.
class TQuestionnaire {
public:
    static constexpr char VersionLine1[] = "** Questionnaire for Tavo Version 1.0 **";
    static constexpr char VersionLine2[] = "** Questionnaire for Tavo Version 2.0 **";
    static constexpr char NormalFontName[] = "MS Sans Serif";
    // The special font whose texts read from right to left.
    static constexpr char HebrewFontName[] = "HebrewTH";
    // Field OrderMark of a question whose place in the order of questions is kept.
    static constexpr char KeepOrderMark[] = "C";
    static constexpr int HeaderLineCount = 4;
    static constexpr int RecordLineCount = 10;

    enum Field {
        Question = 0,
        AnswerA = 1,
        AnswerB = 2,
        AnswerC = 3,
        AnswerD = 4,
        AnswerCode = 5,
        OrderMark = 6,
        AnswerText = 7,
        Hint = 8,
        ExplanationFile = 9,
    };

    // Which texts show in the questionnaire's special font, from the first two title characters.
    struct Marks {
        bool answers = false;
        bool question = false;
        bool operator==(const Marks&) const = default;
    };

    TQuestionnaire() = default;
    explicit TQuestionnaire(LineFile::Lines lines);

    // The questionnaire of the composer's "New file": one empty free-answer question, normal font.
    static TQuestionnaire NewQuestionnaire();

    // Replace all lines by those of the file or of the bytes. On failure the list is empty.
    FileResult LoadFromFile(const QString& path);
    void LoadFromStream(QByteArrayView bytes);
    // Where the last load was cut short by a NUL byte; a window that saves the questionnaire
    // warns before the rest of the author's file is lost.
    const std::optional<LineFile::NulCut>& CutAtNul() const { return m_cutAtNul; }

    FileResult SaveToFile(const QString& path) const;

    bool HasValidVersionLine() const;
    int QuestionCount() const;
    static int FieldLine(int question, int field);

    // A field or header line that the list does not hold reads as empty; setting one grows the
    // list with empty lines as far as needed.
    QByteArray GetField(int question, int field) const;
    void SetField(int question, int field, const QByteArray& text);
    QByteArray Title() const { return line(1); }
    QByteArray Author() const { return line(2); }
    QByteArray FontName() const { return line(3); }
    void SetTitle(const QByteArray& title) { setLine(1, title); }
    void SetAuthor(const QByteArray& author) { setLine(2, author); }
    void SetFontName(const QByteArray& fontName) { setLine(3, fontName); }

    static Marks TitleMarks(QByteArrayView title);
    // The font name names a special font: anything but the normal font.
    bool HasSpecialFont() const;

    void EnsureQuestion(int question);
    void InsertEmptyQuestion(int question);
    void DeleteQuestion(int question);
    // Appends the questions of `other` behind the last complete record of this list. Its header
    // and the lines after its last complete record are dropped, surplus lines of this list stay
    // behind the appended questions: every appended field keeps its place in its record.
    void AppendQuestions(const TQuestionnaire& other);
    // Line 0 names Version 2.0 when any question has several correct answers, else Version 1.0.
    void StampVersion();

    const LineFile::Lines& lines() const { return m_lines; }
    qsizetype lineCount() const { return m_lines.size(); }
    QByteArray line(qsizetype index) const { return m_lines.value(index); }
    void setLine(qsizetype index, const QByteArray& text);
    void clear();

private:
    void growTo(qsizetype lineCount);
    qsizetype recordsEnd() const;

    LineFile::Lines m_lines;
    std::optional<LineFile::NulCut> m_cutAtNul;
};
