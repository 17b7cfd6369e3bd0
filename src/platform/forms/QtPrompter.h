#pragma once

#include "platform/Prompter.h"

class QWidget;

// The Prompter of the running program: Qt's message boxes and dialogs, modal to the active window.
class QtPrompter final : public Prompter {
public:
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
    static QWidget* dialogParent();
};
