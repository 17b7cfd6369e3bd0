#include "app/forms/TavoForm.h"

#include <QMdiArea>

TTavoForm::TTavoForm(const ProgramFolder& programFolder, QWidget* parent)
    : QMainWindow(parent)
    , m_programFolder(programFolder)
    , m_mdiArea(new QMdiArea(this))
{
    setObjectName(QStringLiteral("TavoForm"));
    setWindowTitle(QStringLiteral("Tavo"));
    m_mdiArea->setObjectName(QStringLiteral("MdiArea"));
    setCentralWidget(m_mdiArea);
    resize(800, 600);
}
