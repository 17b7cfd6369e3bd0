#pragma once

#include "composer/QuestionRecord.h"
#include "platform/Prompter.h"
#include "questionnaire/Questionnaire.h"

#include <QString>

#include <optional>

class ComposerScreen;
class InterfaceTexts;

// The document of one composer window and the editing operations behind its buttons: new, open,
// save, save as, merge, moving between questions, insert, delete, copy and paste of a question,
// interchanging questions and answers, and the questions that protect unsaved work.
//
// Only one question is on screen; every other question lives only in the document. The question
// on screen reaches the document when it is committed (on moving to another question, inserting,
// interchanging and saving); title and author reach it when the document is saved.
class ComposerEditing {
public:
    // The name of a document that has never been saved.
    static constexpr char UntitledName[] = "XXX";
    static constexpr int LastQuestionNumber = 10000;

    struct Dialogs {
        QString folder;    // where the file dialogs open first
        int filterRow = 1; // the questionnaire filter row preselected
    };

    ComposerEditing(ComposerScreen& screen, Prompter& prompter, const InterfaceTexts& texts,
                    Dialogs dialogs);

    const TQuestionnaire& document() const { return m_document; }
    const QString& fileName() const { return m_fileName; }
    bool isUntitled() const;
    int currentQuestion() const { return m_currentQuestion; }
    bool isChanged() const { return m_changed; }
    // Set while a file is being opened: a change of the title field then leaves the title marks.
    bool isOpening() const { return m_opening; }

    // Whether closing, a new file or another file may go on: when there is work that is not
    // saved (the document changed, a question deleted, or fields on screen that differ from the
    // document) the author is asked to save it first. False when the author cancelled.
    bool AskSaveChanges();

    // Each operation returns false when it was abandoned (the author cancelled, or chose to stay
    // on a question holding characters the file cannot store) or failed (reported to the author).
    bool FileNew();
    bool FileOpen();
    bool Save();
    bool FileSaveAs();
    bool Merge();
    // Go to question `question` (1 to LastQuestionNumber), growing the document as far as needed.
    // When the question on screen cannot be left, the number box shows it again.
    bool GoToQuestion(int question);
    bool InsertQuestion();
    bool DeleteQuestion();
    bool InterchangeQuestionsAndAnswers();

    // The question on screen as clipboard text; nothing when the author declined.
    std::optional<QString> CopyQuestion();
    // Shows the question of a clipboard text of exactly ten lines; false for any other text, and
    // when the author declined to store characters that the file cannot hold.
    bool PasteQuestion(const QString& clipboardText);

    // The font line of the document, written by the font choice; the document does not count as
    // changed by it.
    void SetFontName(const QByteArray& fontName);

    // Stores the question on screen into the current question, growing the document up to it.
    bool CommitQuestion();
    void LoadQuestion(int question);

private:
    void SetFileName(const QString& name);
    // The fields on screen hold what the current question would store differently.
    bool screenDiffersFromDocument() const;
    // Asks before characters that a field cannot store are stored as Ansi::ReplacementByte; true
    // when they are all storable or the author agreed, and then the fields show them as stored
    // and the document counts as changed.
    bool mayStoreOnScreen(bool question, bool header);
    bool mayStoreText(bool storable);
    void commitWithoutAsking();
    // Stores title, author and the question on screen and stamps the version line.
    bool prepareForSaving();
    // Whether `path` may be written: no file has that name, or the author agreed to replace it.
    bool mayReplace(const QString& path);
    bool writeTo(const QString& path);
    Prompter::FileDialog questionnaireDialog(const QString& caption) const;
    void rememberFolderOf(const QString& path);
    void showCount();

    ComposerScreen& m_screen;
    Prompter& m_prompter;
    const InterfaceTexts& m_texts;
    Dialogs m_dialogs;
    TQuestionnaire m_document;
    QString m_fileName;
    // The file that Save replaces without asking: the one opened, chosen in Save as or already
    // written; empty for a document that has none.
    QString m_ownName;
    int m_currentQuestion = 1;
    // The name the save dialog proposes: the file part of the file name, or for an untitled
    // document the name that a merge or an interchange derived.
    QString m_proposedName;
    bool m_changed = false;
    // A question deleted since the last save: not a change of the document's questions, but work
    // to be saved all the same.
    bool m_questionDeleted = false;
    bool m_opening = false;
};
