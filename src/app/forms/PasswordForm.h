#pragma once

#include "app/PasswordCheck.h"

#include <QDialog>

class InterfaceLanguage;
class QLabel;
class QLineEdit;

// The options password form: one field to check the password, two to set a new one.
class TPasswordForm : public QDialog, public PasswordPort {
    Q_OBJECT

public:
    explicit TPasswordForm(InterfaceLanguage& language, QWidget* parent = nullptr);

    Entry askPassword(bool settingNewPassword) override;

private:
    QLabel* m_label2 = nullptr;
    QLineEdit* m_edit1 = nullptr;
    QLineEdit* m_edit2 = nullptr;
    QLabel* m_hintLabel = nullptr;
};
