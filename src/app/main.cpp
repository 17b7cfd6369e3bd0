#include "app/forms/ProgramIdentity.h"
#include "app/forms/SplashForm.h"
#include "app/forms/TavoForm.h"
#include "platform/ModuleSoundPlayer.h"
#include "platform/ProgramFolder.h"
#include "platform/forms/LazyIcon.h"
#include "platform/forms/QtPrompter.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(ProgramIdentity::name());
    QApplication::setApplicationVersion(QStringLiteral(TAVO_VERSION_TEXT));

    auto splash = std::make_unique<TSplashForm>();
    splash->show();
    QApplication::processEvents();
    // The splash has no title bar: the windows that have one take the icon from here.
    QApplication::setWindowIcon(QIcon(LazyIcon::png(QStringLiteral(":/icons/tavo.png"))));

    QtPrompter prompter;
    const ProgramFolder programFolder = ProgramFolder::locateForThisProgram();
    ModuleSoundPlayer player(QApplication::applicationDirPath() + QStringLiteral("/tavo_sound"));
    TTavoForm mainWindow(programFolder, prompter, player);
    if (!mainWindow.MakeRuntimeFolders())
        return 1;

    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        mainWindow.setStartArgument(arguments.at(1));

    mainWindow.show();
    // Taken down only once the main window is there: that takes the system a while.
    splash.reset();
    return QApplication::exec();
}
