/*
 * Runs the system print dialog on the caller's printer, offering a page range and printing to
 * file.
 */
#include "platform/forms/PrinterChooser.h"

#include <QPrintDialog>
#include <QPrinter>

bool QtPrinterChooser::choosePrinter(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange);
    return dialog.exec() == QDialog::Accepted;
}
