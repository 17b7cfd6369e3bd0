#pragma once

#include "composer/QuestionRecord.h"

#include <QByteArray>
#include <QString>

// What the composer's editing needs of its window: the fields that show the question, the title
// and the author, the font choice, and the displays of the file name, question number and count.
// The composer window answers for the program, a plain object for the tests.
class ComposerScreen {
public:
    virtual ~ComposerScreen() = default;

    // The question fields as the file would hold them; a character that a field's font cannot
    // store reads as Ansi::ReplacementByte (ask canStoreQuestion first).
    virtual QuestionRecord questionOnScreen() const = 0;
    // Whether every character typed into the question fields can be stored in the file.
    virtual bool canStoreQuestion() const = 0;
    virtual void showQuestion(const QuestionRecord& record) = 0;

    virtual QByteArray titleOnScreen() const = 0;
    virtual QByteArray authorOnScreen() const = 0;
    // Whether every character of title and author can be stored in the file.
    virtual bool canStoreHeader() const = 0;
    // Shows the text without evaluating the title marks again (see updateTitleMarks).
    virtual void showTitle(const QByteArray& title) = 0;
    virtual void showAuthor(const QByteArray& author) = 0;
    // Evaluates the title marks from the title field; when they changed, the font choice in force
    // is applied again so that the fields follow them.
    virtual void updateTitleMarks() = 0;
    // Presses the font button that `fontName` stands for (normal, "Symbol", "HebrewTH", any other
    // name: the own font, shown in the font box) and applies that choice; the choice writes the
    // font line of the document through ComposerEditing::SetFontName.
    virtual void chooseFont(const QByteArray& fontName) = 0;
    // Applies the font choice in force again.
    virtual void applyFontChoiceAgain() = 0;

    // The caption follows the file name ("XXX" for an untitled document).
    virtual void showFileName(const QString& fileName) = 0;
    // Sets the question number box without starting Go to question.
    virtual void showQuestionNumber(int question) = 0;
    virtual void showQuestionCount(int count) = 0;
    virtual void enableSave(bool enabled) = 0;
    virtual void focusTitle() = 0;
    virtual void focusQuestion() = 0;
};
