/*
 * Answers prompts from a queue of scripted answers and logs every prompt before answering it. Each
 * prompt asks take for an answer of its own type, and only the front of the queue is looked at: an
 * answer of another type there leaves the prompt unscripted and stays for a later prompt.
 * Unscripted prompts are answered as a cancel would be. messageTexts and fileDialogs filter the
 * log, keeping its order.
 */
#include "ScriptedPrompter.h"

ScriptedPrompter& ScriptedPrompter::thenAnswer(Button button)
{
    // Returning the prompter lets a test chain answers, as in
    // thenAnswer(Button::Yes).thenInput(name).
    m_script.emplace_back(button);
    return *this;
}

ScriptedPrompter& ScriptedPrompter::thenInput(std::optional<QString> text)
{
    m_script.emplace_back(std::move(text));
    return *this;
}

ScriptedPrompter& ScriptedPrompter::thenChooseFile(QString path)
{
    m_script.emplace_back(FileChoice{std::move(path)});
    return *this;
}

QStringList ScriptedPrompter::messageTexts() const
{
    QStringList texts;
    for (const Prompt& prompt : m_prompts) {
        if (prompt.type == Type::Message)
            texts.append(prompt.text);
    }
    return texts;
}

QList<Prompter::FileDialog> ScriptedPrompter::fileDialogs() const
{
    QList<FileDialog> dialogs;
    for (const Prompt& prompt : m_prompts) {
        if (prompt.type == Type::OpenFile || prompt.type == Type::SaveFile)
            dialogs.append(prompt.fileDialog);
    }
    return dialogs;
}

template <typename T> std::optional<T> ScriptedPrompter::take(const QString& what)
{
    if (!m_script.empty() && std::holds_alternative<T>(m_script.front())) {
        T answer = std::get<T>(m_script.front());
        m_script.pop_front();
        return answer;
    }
    m_unscripted.append(what);
    return std::nullopt;
}

Prompter::Button ScriptedPrompter::showMessage(Kind kind, const QString& caption,
                                               const QString& text, Buttons buttons,
                                               Button defaultButton)
{
    m_prompts.append({Type::Message, kind, caption, text, buttons, {}});
    if (whileNextBoxOpen)
        std::exchange(whileNextBoxOpen, nullptr)();
    // A box whose only button is OK takes nothing from the script.
    if (buttons == Button::Ok)
        return Button::Ok;
    if (const std::optional<Button> answer = take<Button>(text)) {
        if (buttons.testFlag(*answer))
            return *answer;
        // A scripted button that the box lacks is used up all the same, and the box counts as
        // unscripted.
        m_unscripted.append(text);
    }
    // The fallback acts as a cancel: Cancel, else No, else the default button. A Yes/No box with
    // an empty script answers No.
    if (buttons.testFlag(Button::Cancel))
        return Button::Cancel;
    if (buttons.testFlag(Button::No))
        return Button::No;
    return defaultButton;
}

std::optional<QString> ScriptedPrompter::askInput(const QString& caption, const QString& label,
                                                  const QString&, Echo)
{
    m_prompts.append({Type::Input, Kind::Information, caption, label, {}, {}});
    // A missing answer and a scripted std::nullopt both come back as nullopt, as a cancelled input
    // box does.
    return take<std::optional<QString>>(label).value_or(std::nullopt);
}

QString ScriptedPrompter::chooseFile(Type type, const FileDialog& dialog)
{
    m_prompts.append({type, Kind::Information, dialog.caption, {}, {}, dialog});
    const std::optional<FileChoice> choice = take<FileChoice>(dialog.caption);
    return choice ? choice->path : QString();
}

QString ScriptedPrompter::openFileName(const FileDialog& dialog)
{
    return chooseFile(Type::OpenFile, dialog);
}

QString ScriptedPrompter::saveFileName(const FileDialog& dialog)
{
    return chooseFile(Type::SaveFile, dialog);
}

void ScriptedPrompter::errorBeep()
{
    m_prompts.append({Type::ErrorBeep, Kind::Error, {}, {}, {}, {}});
}

void ScriptedPrompter::questionBeep()
{
    m_prompts.append({Type::QuestionBeep, Kind::Confirmation, {}, {}, {}, {}});
}
