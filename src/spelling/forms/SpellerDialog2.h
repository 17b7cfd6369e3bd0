#pragma once

#include <QDialog>
#include <QStringList>

class InterfaceTexts;
class QLabel;
class QListWidget;
class QPushButton;
class QTextEdit;

// The correction dialog: the kind of error, the text around the word with the word marked, the
// suggestions and the buttons. It only shows and reports; the checker decides what each button
// does.
class TSpellerDialog2 : public QDialog {
    Q_OBJECT

public:
    explicit TSpellerDialog2(QWidget* parent = nullptr);

    // The 26 texts of the user language: button captions and the label of the suggestions.
    void applyTexts(const InterfaceTexts& texts);

    struct Question {
        QString headline;
        QString context;    // the text around the word
        int wordOffset = 0; // where the word lies in `context`
        int wordLength = 0;
        QStringList suggestions;
        bool repeated = false; // "&Delete" takes the place of "&Change"
        QString word;          // as the engine read it: in HTML content, references decoded
    };
    void ask(const Question& question);

    // The suggestion chosen, or the word as the engine read it when there is none.
    QString replacement() const;
    // Whether the user changed the text around the word, and what it reads now.
    bool contextEdited() const { return m_edited; }
    QString contextText() const;

    // After the dialog lost the focus while not modal: everything waits for "Start".
    void waitForStart();
    // The checked text was changed beside the dialog: what it showed is no longer there, so the
    // box is emptied, `note` says why, and everything waits for "Start".
    void showTextChanged(const QString& note);

signals:
    void changeClicked();
    void changeAllClicked();
    void skipClicked();
    void skipAllClicked();
    void addClicked();
    void deleteClicked();
    void cancelClicked();
    void startClicked();
    // The dialog stopped being the active window while a check was under way.
    void deactivated();

protected:
    bool event(QEvent* event) override;
    void reject() override;

private:
    void showContext();
    void setAsking(bool asking);

    QLabel* m_infoMsg = nullptr;
    QTextEdit* m_misspelling = nullptr;
    QLabel* m_variantsLabel = nullptr;
    QListWidget* m_variants = nullptr;
    QPushButton* m_change = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_changeAll = nullptr;
    QPushButton* m_skip = nullptr;
    QPushButton* m_skipAll = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_undoEdit = nullptr;
    QPushButton* m_start = nullptr;
    Question m_question;
    bool m_edited = false;
    bool m_showing = false;
};
