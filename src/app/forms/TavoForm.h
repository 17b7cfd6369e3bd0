#pragma once

#include "platform/ProgramFolder.h"

#include <QMainWindow>

class QMdiArea;

// The main window: a frame for test windows, composers and the exercise database window.
class TTavoForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TTavoForm(const ProgramFolder& programFolder, QWidget* parent = nullptr);

    const ProgramFolder& programFolder() const { return m_programFolder; }
    QMdiArea* mdiArea() const { return m_mdiArea; }

private:
    ProgramFolder m_programFolder;
    QMdiArea* m_mdiArea = nullptr;
};
