#pragma once

class QPrinter;
class QWidget;

// The print dialog as a port: windows ask through it which printer to use, so that a test can
// answer it (a PDF file, or Cancel) without a dialog that waits.
class PrinterChooser {
public:
    virtual ~PrinterChooser() = default;
    // Sets up `printer` as the user chooses; false when the user cancelled.
    virtual bool choosePrinter(QPrinter& printer, QWidget* parent) = 0;
};

// The system's print dialog, which can also print to a PDF file.
class QtPrinterChooser final : public PrinterChooser {
public:
    bool choosePrinter(QPrinter& printer, QWidget* parent) override;
};
