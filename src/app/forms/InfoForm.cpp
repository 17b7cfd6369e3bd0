#include "app/forms/InfoForm.h"

#include "app/forms/ProgramIdentity.h"
#include "languages/forms/WindowTexts.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

TInfoForm::TInfoForm(InterfaceLanguage& language, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("InfoForm"));
    auto* picture = new QLabel(this);
    picture->setPixmap(QIcon(QStringLiteral(":/icons/splash.svg")).pixmap(160, 160));
    auto* icon = new QLabel(this);
    icon->setPixmap(QIcon(QStringLiteral(":/icons/tavo.svg")).pixmap(48, 48));
    auto* name = new QLabel(ProgramIdentity::name(), this);
    name->setObjectName(QStringLiteral("ProductName"));
    QFont bold = name->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.6);
    name->setFont(bold);
    auto* version = new QLabel(ProgramIdentity::versionText(), this);
    version->setObjectName(QStringLiteral("Version"));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("OK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->addWidget(picture, 0, 0, 3, 1);
    layout->addWidget(icon, 0, 1);
    layout->addWidget(name, 1, 1);
    layout->addWidget(version, 2, 1);
    layout->addWidget(buttons, 3, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    WindowTexts::attach(this, QStringLiteral("TInfoForm"), language);
}
