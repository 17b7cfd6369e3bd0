/*
 * Moves a question between the questionnaire's record fields, the composer's QuestionRecord and
 * clipboard text. read and fromLines both go through decoded, which picks each field by
 * TQuestionnaire's field indices. writeInto and QuestionClipboard::text both go through lines(),
 * so the order and the answer-code encoding for writing are fixed in one place. Clipboard text
 * converts each byte line with Ansi::toUnicode and ends it with CR LF. QuestionClipboard::lines
 * checks a pasted text before it can become a record.
 */
#include "composer/QuestionRecord.h"

#include "platform/Ansi.h"
#include "questionnaire/Questionnaire.h"

namespace {

const QString LineEnd = QStringLiteral("\r\n");

QuestionRecord decoded(const QList<QByteArray>& lines)
{
    QuestionRecord record;
    // QList::value gives an empty QByteArray for an index out of range, so a list shorter than a
    // record reads as empty trailing fields.
    record.question = lines.value(TQuestionnaire::Question);
    for (int answer = 0; answer < AnswerCode::AnswerCount; ++answer)
        record.answers[std::size_t(answer)] = lines.value(TQuestionnaire::AnswerA + answer);
    // "&not" is selected first and every digit of a correct answer clears it, so a code that
    // names no answer shows "&not".
    record.correct = AnswerCode::Decode(lines.value(TQuestionnaire::AnswerCode));
    record.notMultipleChoice = record.correct.none();
    record.keepOrder = lines.value(TQuestionnaire::OrderMark) == TQuestionnaire::KeepOrderMark;
    record.answerText = lines.value(TQuestionnaire::AnswerText);
    record.hint = lines.value(TQuestionnaire::Hint);
    record.explanationFile = lines.value(TQuestionnaire::ExplanationFile);
    return record;
}

} // namespace

QuestionRecord QuestionRecord::read(const TQuestionnaire& document, int question)
{
    QList<QByteArray> lines;
    lines.reserve(TQuestionnaire::RecordLineCount);
    for (int field = 0; field < TQuestionnaire::RecordLineCount; ++field)
        lines.append(document.GetField(question, field));
    return decoded(lines);
}

void QuestionRecord::writeInto(TQuestionnaire& document, int question) const
{
    // lines() lists the fields in a fixed order, which must match the indices decoded reads them
    // by, or a record written and read back comes out changed.
    const QList<QByteArray> record = lines();
    for (int field = 0; field < TQuestionnaire::RecordLineCount; ++field)
        document.SetField(question, field, record[field]);
}

QByteArray QuestionRecord::answerCode() const
{
    return AnswerCode::Encode(!notMultipleChoice, correct);
}

QList<QByteArray> QuestionRecord::lines() const
{
    return {question,
            answers[0],
            answers[1],
            answers[2],
            answers[3],
            answerCode(),
            keepOrder ? QByteArray(TQuestionnaire::KeepOrderMark) : QByteArray(),
            answerText,
            hint,
            explanationFile};
}

QuestionRecord QuestionRecord::fromLines(const QList<QByteArray>& tenLines)
{
    return decoded(tenLines);
}

namespace QuestionClipboard {

QString text(const QuestionRecord& record)
{
    QString text;
    for (const QByteArray& line : record.lines())
        text += Ansi::toUnicode(line) + LineEnd;
    return text;
}

std::optional<QStringList> lines(const QString& text)
{
    QStringList pieces = text.split(LineEnd);
    // split always yields at least one piece, so constLast has an element. An empty text gives one
    // empty piece, which is removed, and the count check then fails.
    if (pieces.constLast().isEmpty())
        pieces.removeLast();
    // A text with a trailing CR LF and one without it both pass, since only one empty last piece
    // is dropped.
    if (pieces.size() != TQuestionnaire::RecordLineCount)
        return std::nullopt;
    // A field holds one line of the file: a lone line break would shift every later field, and
    // a NUL byte would end the file for every reader.
    for (const QString& piece : std::as_const(pieces)) {
        for (const QChar character : piece) {
            if (character == u'\r' || character == u'\n' || character == QChar(0))
                return std::nullopt;
        }
    }
    return pieces;
}

} // namespace QuestionClipboard
