// The smallest program of the same kind as Tavo: a splash window shown while a main window with a
// multiple-document area, a menu bar, a tool bar and a status bar is made, then that main window
// at Tavo's first size. bench/startup/startup-bench measures Tavo's start-up against it.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QLabel splash(QStringLiteral("Minimal"), nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    splash.setAlignment(Qt::AlignCenter);
    splash.setFixedSize(389, 408);
    splash.show();
    QApplication::processEvents();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.setCentralWidget(new QMdiArea(&window));
    QToolBar* tools = window.addToolBar(QString());
    for (const char* title : {"&Choice", "&Options", "&Window", "&Help"})
        tools->addAction(window.menuBar()
                             ->addMenu(QString::fromLatin1(title))
                             ->addAction(QStringLiteral("Item")));
    window.statusBar();
    window.setGeometry(30, 30, 600, 400);
    window.show();
    splash.close();
    return QApplication::exec();
}
