/*
 * Builds the options password dialog and implements PasswordPort on it. askPassword resets the
 * fields, shows the second field and its label only while a password is being set and the hint
 * only while one is checked, then runs the dialog modally. It returns both fields whichever way
 * the dialog closed. The texts are attached through WindowTexts under the form's class name; the
 * buttons are created without text here.
 */
#include "app/forms/PasswordForm.h"

#include "languages/forms/WindowTexts.h"
#include "platform/forms/ContextHelp.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The helpers give every label and field of the form the same alignment or masking along with its
// object name.
QLabel* centredLabel(const char* objectName, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

QLineEdit* passwordField(const char* objectName, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(objectName));
    field->setEchoMode(QLineEdit::Password);
    return field;
}

} // namespace

TPasswordForm::TPasswordForm(InterfaceLanguage& language, QWidget* parent)
    : QDialog(parent)
    , m_label2(centredLabel("Label2", this))
    , m_edit1(passwordField("Edit1", this))
    , m_edit2(passwordField("Edit2", this))
    , m_hintLabel(centredLabel("HintLabel", this))
{
    setObjectName(QStringLiteral("PasswordForm"));
    setWindowTitle(QStringLiteral(" "));
    setWindowModality(Qt::WindowModal);
    setProperty(ContextHelp::PropertyName, 10);
    // Buddies give each field its label's keyboard shortcut.
    m_label2->setBuddy(m_edit2);
    QLabel* label1 = centredLabel("Label1", this);
    label1->setBuddy(m_edit1);
    QFont small = m_hintLabel->font();
    // The hint is shown at 0.85 of the normal point size.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_hintLabel->setFont(small);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label1);
    layout->addWidget(m_edit1);
    layout->addWidget(m_label2);
    layout->addWidget(m_edit2);
    layout->addWidget(buttons);
    layout->addWidget(m_hintLabel);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(220);

    WindowTexts::attach(this, QStringLiteral("TPasswordForm"), language);
}

PasswordPort::Entry TPasswordForm::askPassword(bool settingNewPassword)
{
    // Cleared on every call, so nothing typed last time is shown or returned.
    m_edit1->clear();
    m_edit2->clear();
    m_label2->setVisible(settingNewPassword);
    m_edit2->setVisible(settingNewPassword);
    // The way out of a forgotten password is no help while a password is being set.
    m_hintLabel->setText(WindowTexts::longHint(statusTip()));
    m_hintLabel->setVisible(!settingNewPassword);
    m_edit1->setFocus();
    const bool confirmed = exec() == QDialog::Accepted;
    // Both texts are returned even on Cancel. The second is empty when its field was hidden, since
    // it was cleared above.
    return {confirmed, m_edit1->text(), m_edit2->text()};
}
