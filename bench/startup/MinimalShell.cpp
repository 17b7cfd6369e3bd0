// The smallest program of the same kind as Tavo's main window: a QMainWindow with a QMdiArea and a
// menu bar. The start-up benchmark measures Tavo against it.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.setCentralWidget(new QMdiArea(&window));
    for (const char* title : {"&Choice", "&Options", "&Window", "&Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
    window.resize(600, 400);
    window.show();
    return QApplication::exec();
}
