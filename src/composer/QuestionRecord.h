#pragma once

#include "questionnaire/AnswerCode.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class TQuestionnaire;

// One question as the composer's fields show it, in the bytes of the file: the texts, the
// correct-answer marks ("&not" or any of A to D, or no mark at all) and the order mark.
struct QuestionRecord {
    QByteArray question;
    std::array<QByteArray, AnswerCode::AnswerCount> answers;
    bool notMultipleChoice = true; // "&not" selected
    AnswerCode::Answers correct;   // A to D checked
    bool keepOrder = false;
    QByteArray answerText;
    QByteArray hint;
    QByteArray explanationFile;

    // Question `question` of the document as the fields show it: a code that names none of
    // the answers A to D, the empty one included, shows as "&not". A record the list does not
    // hold reads as empty.
    static QuestionRecord read(const TQuestionnaire& document, int question);
    // Stores the record into question `question`, which the document holds.
    void writeInto(TQuestionnaire& document, int question) const;

    // "4" for "&not", else the digits of the checked answers; no mark at all gives the empty code.
    QByteArray answerCode() const;

    // The ten lines of a question record, in the file's order.
    QList<QByteArray> lines() const;
    static QuestionRecord fromLines(const QList<QByteArray>& tenLines);

    bool operator==(const QuestionRecord&) const = default;
};

// A question on the clipboard: the ten lines of its record as text, each ending with CR LF.
namespace QuestionClipboard {

QString text(const QuestionRecord& record);
// The ten lines of a clipboard text, or nothing when it holds more or fewer. The text is cut at
// CR LF; an empty piece after the last CR LF does not count as a line.
std::optional<QStringList> lines(const QString& text);

} // namespace QuestionClipboard
