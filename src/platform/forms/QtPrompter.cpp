/*
 * Implements the Prompter port with Qt's message box, input dialog and file dialog. Buttons are
 * translated through one table, and the same table's order chooses a default button when the
 * caller names none.
 */
#include "platform/forms/QtPrompter.h"

#include "platform/FileFilter.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {

struct ButtonPair {
    Prompter::Button ours;
    QMessageBox::StandardButton qt;
};

// The order of this table is the order in which buttons are added, and the order in which a
// missing default is chosen.
constexpr ButtonPair ButtonPairs[] = {
    {Prompter::Button::Ok, QMessageBox::Ok},
    {Prompter::Button::Cancel, QMessageBox::Cancel},
    {Prompter::Button::Yes, QMessageBox::Yes},
    {Prompter::Button::No, QMessageBox::No},
    {Prompter::Button::Abort, QMessageBox::Abort},
    {Prompter::Button::Retry, QMessageBox::Retry},
    {Prompter::Button::Ignore, QMessageBox::Ignore},
    {Prompter::Button::YesToAll, QMessageBox::YesToAll},
};

QMessageBox::StandardButton toQt(Prompter::Button button)
{
    for (const ButtonPair& pair : ButtonPairs) {
        if (pair.ours == button)
            return pair.qt;
    }
    // Button::None, or any value absent from the table, gives NoButton.
    return QMessageBox::NoButton;
}

Prompter::Button fromQt(int button)
{
    for (const ButtonPair& pair : ButtonPairs) {
        if (pair.qt == button)
            return pair.ours;
    }
    // A box closed without a button reports NoButton, which comes back as None here.
    return Prompter::Button::None;
}

QMessageBox::Icon iconOf(Prompter::Kind kind)
{
    switch (kind) {
    case Prompter::Kind::Error:
        return QMessageBox::Critical;
    case Prompter::Kind::Warning:
        return QMessageBox::Warning;
    case Prompter::Kind::Information:
        return QMessageBox::Information;
    case Prompter::Kind::Confirmation:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// Escape and the frame's close button answer what a cautious user means.
Prompter::Button escapeAnswer(Prompter::Buttons buttons, Prompter::Button defaultButton)
{
    if (buttons.testFlag(Prompter::Button::Cancel))
        return Prompter::Button::Cancel;
    if (buttons.testFlag(Prompter::Button::No))
        return Prompter::Button::No;
    return defaultButton;
}

QString runFileDialog(QWidget* parent, const Prompter::FileDialog& request,
                      QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, request.caption, request.folder);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    const QStringList nameFilters = FileFilter::toQtNameFilters(request.filter);
    // The caller's extension is the fallback; the preselected filter row's own extension replaces
    // it below.
    dialog.setDefaultSuffix(request.defaultExtension);
    if (!nameFilters.isEmpty()) {
        dialog.setNameFilters(nameFilters);
        // A filterRow outside 1 to the row count selects the first row. For example, filterRow 3
        // with two filters gives row 0.
        const qsizetype row = request.filterRow >= 1 && request.filterRow <= nameFilters.size()
                                  ? request.filterRow - 1
                                  : 0;
        dialog.selectNameFilter(nameFilters[row]);
        // A name typed without extension gets that of the row preselected when it names one
        // kind of file (German questionnaires: ".tvd"), else the caller's.
        const QString extension = FileFilter::extensionOf(FileFilter::rows(request.filter)[row]);
        if (!extension.isEmpty())
            dialog.setDefaultSuffix(extension);
    }
    // The option is inverted because Qt's flag turns the question off, while the request's field
    // turns it on.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // Cancel, or an accepted dialog with nothing selected, gives an empty text.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QWidget* QtPrompter::dialogParent()
{
    // The active window, which may be null, in which case the dialog has no parent.
    return QApplication::activeWindow();
}

Prompter::Button QtPrompter::showMessage(Kind kind, const QString& caption, const QString& text,
                                         Buttons buttons, Button defaultButton)
{
    if (defaultButton == Button::None) {
        // With no default given, the first offered button in table order is used. For example,
        // Yes|No gives Yes, and Ok|Cancel gives Ok.
        for (const ButtonPair& pair : ButtonPairs) {
            if (buttons.testFlag(pair.ours)) {
                defaultButton = pair.ours;
                break;
            }
        }
    }
    QMessageBox box(iconOf(kind),
                    caption.isEmpty() ? QApplication::applicationDisplayName() : caption, text,
                    QMessageBox::NoButton, dialogParent());
    for (const ButtonPair& pair : ButtonPairs) {
        if (buttons.testFlag(pair.ours))
            box.addButton(pair.qt);
    }
    box.setDefaultButton(toQt(defaultButton));
    const Button onEscape = escapeAnswer(buttons, defaultButton);
    box.setEscapeButton(box.button(toQt(onEscape)));
    box.exec();
    const Button chosen = fromQt(box.standardButton(box.clickedButton()));
    // Escape and the close button leave no clicked standard button, and the answer set up for
    // escape is reported instead.
    return chosen == Button::None ? onEscape : chosen;
}

std::optional<QString> QtPrompter::askInput(const QString& caption, const QString& label,
                                            const QString& initialText, Echo echo)
{
    bool accepted = false;
    const QString text = QInputDialog::getText(
        dialogParent(), caption, label,
        echo == Echo::Password ? QLineEdit::Password : QLineEdit::Normal, initialText, &accepted);
    // Only a cancel gives nothing; an accepted empty field gives an empty text.
    if (!accepted)
        return std::nullopt;
    return text;
}

QString QtPrompter::openFileName(const FileDialog& dialog)
{
    return runFileDialog(dialogParent(), dialog, QFileDialog::AcceptOpen);
}

QString QtPrompter::saveFileName(const FileDialog& dialog)
{
    return runFileDialog(dialogParent(), dialog, QFileDialog::AcceptSave);
}

void QtPrompter::errorBeep()
{
    // Both beeps use the same system beep.
    QApplication::beep();
}

void QtPrompter::questionBeep()
{
    QApplication::beep();
}
