#pragma once

#include "platform/forms/PrinterChooser.h"

#include <QPrinter>
#include <QString>

// A print dialog for tests: prints to the PDF file given, or is cancelled when there is none.
class ScriptedPrinterChooser final : public PrinterChooser {
public:
    QString pdfPath;
    int shown = 0;

    bool choosePrinter(QPrinter& printer, QWidget*) override
    {
        ++shown;
        if (pdfPath.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
        return true;
    }
};
