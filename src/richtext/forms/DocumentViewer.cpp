/*
 * Opens a rich text file in a modal, read-only dialog, or reports why it cannot. The path is
 * resolved first, and a missing file is reported through the prompter before any dialog is built.
 * The file is loaded into the browser's own document. Links are marked only after the load
 * succeeds, and exec() blocks until the dialog closes.
 */
#include "richtext/forms/DocumentViewer.h"

#include "platform/OpenLink.h"
#include "platform/Prompter.h"
#include "platform/WindowsPath.h"
#include "richtext/LinkDetection.h"
#include "richtext/RichTextFile.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace DocumentViewer {

void show(const QString& path, const QString& notFoundText, Prompter& prompter, QWidget* parent)
{
    const QString file = WindowsPath::resolve(path);
    if (!QFileInfo(file).isFile()) {
        prompter.showError(Prompter::ProgramCaption(),
                           OpenLink::NotFoundMessage(notFoundText, path));
        return;
    }
    // The dialog lives on the stack and owns the view, the buttons and the layout, so all of them
    // go on each return.
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("DocumentViewer"));
    dialog.setWindowTitle(QFileInfo(file).fileName());
    auto* view = new QTextBrowser(&dialog);
    view->setObjectName(QStringLiteral("DocumentView"));
    // The browser does not follow clicked links itself.
    view->setOpenLinks(false);
    const RichTextFile::LoadResult loaded = RichTextFile::load(file, *view->document());
    // A failed load returns before exec(), so the dialog is never shown and only the error
    // appears.
    if (!loaded.result.ok()) {
        prompter.showError(Prompter::ProgramCaption(), loaded.result.error());
        return;
    }
    // This must follow the load, as it works on the text that was loaded.
    LinkDetection::markLinks(*view->document());
    view->setReadOnly(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    // The Close button belongs to the reject role, so pressing it closes the dialog the way Escape
    // does.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(view);
    layout->addWidget(buttons);
    dialog.resize(800, 600);
    dialog.exec();
}

} // namespace DocumentViewer
