/*
 * Builds a fixed-size about dialog: a picture, the program icon, the name and version from
 * ProgramIdentity, and a default OK button that accepts. The two images are loaded in showEvent,
 * which finds their labels again by object name, so the names set in the constructor and the list
 * there must agree.
 */
#include "app/forms/InfoForm.h"

#include "app/forms/ProgramIdentity.h"
#include "languages/forms/WindowTexts.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

TInfoForm::TInfoForm(InterfaceLanguage& language, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("InfoForm"));
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture"));
    // The fixed sizes are also the sizes the icons are rendered at in showEvent.
    picture->setFixedSize(160, 160);
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    icon->setFixedSize(48, 48);
    auto* name = new QLabel(ProgramIdentity::name(), this);
    name->setObjectName(QStringLiteral("ProductName"));
    QFont bold = name->font();
    bold.setBold(true);
    // The name is shown in bold at 1.6 times the label's font size.
    bold.setPointSizeF(bold.pointSizeF() * 1.6);
    name->setFont(bold);
    auto* version = new QLabel(ProgramIdentity::versionText(), this);
    version->setObjectName(QStringLiteral("Version"));

    // A plain button: a standard one would look up its icon theme while the program starts.
    auto* ok = new QPushButton(this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->addWidget(picture, 0, 0, 3, 1);
    layout->addWidget(icon, 0, 1);
    layout->addWidget(name, 1, 1);
    layout->addWidget(version, 2, 1);
    layout->addWidget(ok, 3, 0, 1, 2, Qt::AlignCenter);
    // The dialog takes the size its layout needs and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    WindowTexts::attach(this, QStringLiteral("TInfoForm"), language);
}

void TInfoForm::showEvent(QShowEvent* event)
{
    // The pictures are drawn when the window is first shown, not while the program starts.
    for (const auto& [name, file] : {std::pair{"Picture", ":/icons/splash.png"},
                                     std::pair{"ProgramIcon", ":/icons/tavo.png"}}) {
        auto* label = findChild<QLabel*>(QLatin1String(name));
        // Only a label still without a pixmap is filled, so later showings reuse the first image.
        if (label->pixmap().isNull())
            label->setPixmap(QIcon(QLatin1String(file)).pixmap(label->size()));
    }
    QDialog::showEvent(event);
}
