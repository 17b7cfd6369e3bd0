#pragma once

#include <QFlags>
#include <QString>

#include <optional>

// Everything that asks the user and waits: message boxes, input boxes, file dialogs, and the beeps
// that go with them. Windows and the logic ask through this port only, so that a test can answer
// every box and check its exact text.
class Prompter {
public:
    enum class Kind { Error, Warning, Information, Confirmation };

    enum class Button {
        None = 0,
        Ok = 0x1,
        Cancel = 0x2,
        Yes = 0x4,
        No = 0x8,
        Abort = 0x10,
        Retry = 0x20,
        Ignore = 0x40,
        YesToAll = 0x80,
    };
    Q_DECLARE_FLAGS(Buttons, Button)

    enum class Echo { Normal, Password };

    struct FileDialog {
        QString caption;
        QString folder;           // where the dialog starts
        QString fileName;         // proposed name
        QString filter;           // rows "Text|pattern|Text|pattern", as stored in the system
        int filterRow = 1;        // preselected row, from 1
        QString defaultExtension; // without dot; added to a name typed without extension
        // Whether a save dialog asks before an existing file is chosen; off where the caller
        // asks its own question.
        bool confirmOverwrite = true;
    };

    // The caption of the program's own message boxes.
    static QString ProgramCaption() { return QStringLiteral("Tavo"); }

    virtual ~Prompter() = default;

    // Shows a box with `buttons` and returns the button chosen; closing the box by Escape or by
    // its frame returns Cancel when offered, else No when offered, else the default button.
    Button message(Kind kind, const QString& caption, const QString& text,
                   Buttons buttons = Button::Ok, Button defaultButton = Button::None)
    {
        return showMessage(kind, caption, text, buttons, defaultButton);
    }

    // The text entered, or nothing when the user cancelled.
    std::optional<QString> input(const QString& caption, const QString& label,
                                 const QString& initialText = {}, Echo echo = Echo::Normal)
    {
        return askInput(caption, label, initialText, echo);
    }

    // The chosen path, or an empty text when the user cancelled.
    virtual QString openFileName(const FileDialog& dialog) = 0;
    virtual QString saveFileName(const FileDialog& dialog) = 0;

    virtual void errorBeep() = 0;
    virtual void questionBeep() = 0;

    // The system's habit: the error beep, then an error box with OK.
    void showError(const QString& caption, const QString& text);
    // The question beep, then a confirmation box; true when the user chose Yes.
    bool confirm(const QString& caption, const QString& text, Button defaultButton = Button::Yes);

protected:
    virtual Button showMessage(Kind kind, const QString& caption, const QString& text,
                               Buttons buttons, Button defaultButton) = 0;
    virtual std::optional<QString> askInput(const QString& caption, const QString& label,
                                            const QString& initialText, Echo echo) = 0;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Prompter::Buttons)
