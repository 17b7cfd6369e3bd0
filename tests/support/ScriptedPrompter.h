#pragma once

#include "platform/Prompter.h"

#include <QList>
#include <QStringList>

#include <deque>
#include <functional>
#include <variant>

// A Prompter for tests: answers each box from a script given beforehand and records every prompt,
// beeps included, with its kind, caption and exact text. A box whose only button is OK needs no
// answer in the script.
class ScriptedPrompter final : public Prompter {
public:
    enum class Type { Message, Input, OpenFile, SaveFile, ErrorBeep, QuestionBeep };

    struct Prompt {
        Type type = Type::Message;
        Kind kind = Kind::Information; // of a message
        QString caption;
        QString text; // message text, input label
        Buttons buttons;
        FileDialog fileDialog; // of a file dialog
    };

    // The next answers, used in order by the prompts of the matching type.
    ScriptedPrompter& thenAnswer(Button button);
    ScriptedPrompter& thenInput(std::optional<QString> text);
    ScriptedPrompter& thenChooseFile(QString path);

    const QList<Prompt>& prompts() const { return m_prompts; }
    // The texts of the message boxes shown, in order.
    QStringList messageTexts() const;
    // The open and save dialogs shown, in order, as they were asked for.
    QList<FileDialog> fileDialogs() const;
    // Prompts that found no fitting answer in the script; they were answered as if cancelled.
    const QStringList& unscripted() const { return m_unscripted; }
    qsizetype unusedAnswers() const { return qsizetype(m_script.size()); }

    // Runs once, inside the next message box, while it is open (time that passes meanwhile).
    std::function<void()> whileNextBoxOpen;

    QString openFileName(const FileDialog& dialog) override;
    QString saveFileName(const FileDialog& dialog) override;
    void errorBeep() override;
    void questionBeep() override;

protected:
    Button showMessage(Kind kind, const QString& caption, const QString& text, Buttons buttons,
                       Button defaultButton) override;
    std::optional<QString> askInput(const QString& caption, const QString& label,
                                    const QString& initialText, Echo echo) override;

private:
    struct FileChoice {
        QString path;
    };
    using Answer = std::variant<Button, std::optional<QString>, FileChoice>;

    template <typename T> std::optional<T> take(const QString& what);
    QString chooseFile(Type type, const FileDialog& dialog);

    std::deque<Answer> m_script;
    QList<Prompt> m_prompts;
    QStringList m_unscripted;
};
