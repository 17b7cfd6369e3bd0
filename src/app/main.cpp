#include "app/forms/TavoForm.h"
#include "platform/ProgramFolder.h"
#include "platform/forms/QtPrompter.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavo"));
    QApplication::setApplicationVersion(QStringLiteral(TAVO_VERSION_TEXT));

    const ProgramFolder programFolder = ProgramFolder::locateForThisProgram();
    const FileResult folders = programFolder.ensureRuntimeFolders();
    if (!folders.ok()) {
        QtPrompter().showError(QStringLiteral("Tavo"), folders.error());
        return 1;
    }

    TTavoForm mainWindow(programFolder);
    mainWindow.show();
    return QApplication::exec();
}
