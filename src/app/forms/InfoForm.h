#pragma once

#include <QDialog>

class InterfaceLanguage;

// The about window: picture, program icon, name and version, and OK.
class TInfoForm : public QDialog {
    Q_OBJECT

public:
    explicit TInfoForm(InterfaceLanguage& language, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};
