#include "app/forms/SplashForm.h"

#include "app/forms/ProgramIdentity.h"
#include "platform/forms/LazyIcon.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

TSplashForm::TSplashForm(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("SplashForm"));
    setFixedSize(389, 408);
    // The purple frame is the window's own background around the group; a palette rather than a
    // style sheet, which would cost the start of the program a style of its own.
    QPalette purple = palette();
    purple.setColor(QPalette::Window, QColor(0x6a, 0x1b, 0x9a));
    setPalette(purple);
    setAutoFillBackground(true);

    // A plain widget rather than a group box, which would cost the start a style element of its
    // own for nothing it draws.
    auto* group = new QWidget(this);
    group->setObjectName(QStringLiteral("SplashGroup"));
    QPalette groupPalette = group->palette();
    groupPalette.setColor(QPalette::Window, QGuiApplication::palette().color(QPalette::Window));
    group->setPalette(groupPalette);
    group->setAutoFillBackground(true);
    auto* picture = new QLabel(group);
    // Pixmaps at their own size: the splash window shows while the program starts, when every
    // scaled picture would delay the main window.
    picture->setPixmap(LazyIcon::png(QStringLiteral(":/icons/splash.png")));
    picture->setAlignment(Qt::AlignCenter);
    auto* icon = new QLabel(group);
    icon->setPixmap(LazyIcon::png(QStringLiteral(":/icons/tavo.png")));
    icon->setAlignment(Qt::AlignCenter);
    auto* name = new QLabel(ProgramIdentity::name(), group);
    QFont bold = name->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 2);
    name->setFont(bold);
    name->setAlignment(Qt::AlignCenter);
    auto* version = new QLabel(ProgramIdentity::versionText(), group);
    version->setAlignment(Qt::AlignCenter);
    auto* credits = new QLabel(QStringLiteral("Questionnaires, tests and a training record\n"
                                              "for teachers and learners"),
                               group);
    credits->setAlignment(Qt::AlignCenter);

    auto* inner = new QVBoxLayout(group);
    inner->addWidget(picture);
    inner->addWidget(icon);
    inner->addWidget(name);
    inner->addWidget(version);
    inner->addWidget(credits);
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(8, 8, 8, 8);
    frame->addWidget(group);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
