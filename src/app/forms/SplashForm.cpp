#include "app/forms/SplashForm.h"

#include "app/forms/ProgramIdentity.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

TSplashForm::TSplashForm(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("SplashForm"));
    setFixedSize(389, 408);
    setStyleSheet(QStringLiteral("#SplashForm { background: #6a1b9a; }"
                                 "#SplashGroup { background: palette(window); border: none; }"));

    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("SplashGroup"));
    auto* picture = new QLabel(group);
    picture->setPixmap(QIcon(QStringLiteral(":/icons/splash.svg")).pixmap(200, 200));
    picture->setAlignment(Qt::AlignCenter);
    auto* icon = new QLabel(group);
    icon->setPixmap(QIcon(QStringLiteral(":/icons/tavo.svg")).pixmap(40, 40));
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
