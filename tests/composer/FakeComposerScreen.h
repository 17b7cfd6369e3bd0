#pragma once

#include "composer/ComposerEditing.h"
#include "composer/ComposerScreen.h"

// The composer's fields as plain data: a test types into them by setting the members and reads
// what the editing showed. Characters that cannot be stored are typed as the byte they would be
// stored as, with the matching `...Storable` flag cleared.
class FakeComposerScreen final : public ComposerScreen {
public:
    enum class Focus { None, Title, Question };

    QuestionRecord question;
    bool questionStorable = true;
    QByteArray title;
    QByteArray author;
    bool headerStorable = true;

    QByteArray chosenFont;
    int titleMarkUpdates = 0;
    int fontChoicesAppliedAgain = 0;
    QString fileName;
    int questionNumber = 0;
    int questionCount = -1;
    bool saveEnabled = false;
    Focus focus = Focus::None;

    // The editing whose font line the font choice writes, as the window's choice does.
    ComposerEditing* editing = nullptr;

    QuestionRecord questionOnScreen() const override { return question; }
    bool canStoreQuestion() const override { return questionStorable; }
    void showQuestion(const QuestionRecord& record) override
    {
        question = record;
        questionStorable = true;
    }
    QByteArray titleOnScreen() const override { return title; }
    QByteArray authorOnScreen() const override { return author; }
    bool canStoreHeader() const override { return headerStorable; }
    void showTitle(const QByteArray& text) override { title = text; }
    void showAuthor(const QByteArray& text) override { author = text; }
    void updateTitleMarks() override { ++titleMarkUpdates; }
    void chooseFont(const QByteArray& fontName) override
    {
        chosenFont = fontName;
        if (editing)
            editing->SetFontName(fontName);
    }
    void applyFontChoiceAgain() override { ++fontChoicesAppliedAgain; }
    void showFileName(const QString& name) override { fileName = name; }
    void showQuestionNumber(int number) override { questionNumber = number; }
    void showQuestionCount(int count) override { questionCount = count; }
    void enableSave(bool enabled) override { saveEnabled = enabled; }
    void focusTitle() override { focus = Focus::Title; }
    void focusQuestion() override { focus = Focus::Question; }
};
