/*
 * Shows a fixed-size, frameless splash window that paints itself. The constructor loads two
 * pixmaps, centres the window on the primary screen and filters events for the whole application.
 * The filter hides the splash when any dialog appears. paintEvent draws a purple frame, then
 * stacks the pictures and texts downward from a running top position.
 */
#include "app/forms/SplashForm.h"

#include "app/forms/ProgramIdentity.h"
#include "platform/forms/LazyIcon.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPainter>
#include <QScreen>

namespace {

const QColor Purple(0x6a, 0x1b, 0x9a);
constexpr int FrameWidth = 8;
constexpr int Gap = 12;

QString credits()
{
    return QStringLiteral("Questionnaires, tests and a training record\nfor teachers and learners");
}

} // namespace

TSplashForm::TSplashForm(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("SplashForm"));
    setFixedSize(389, 408);
    // What it paints, for screen readers.
    setAccessibleName(ProgramIdentity::name());
    setAccessibleDescription(ProgramIdentity::versionText() + QLatin1Char('\n') + credits());
    // Pixmaps at their own size: every scaled picture would delay the main window.
    m_picture = LazyIcon::png(QStringLiteral(":/icons/splash.png"));
    m_icon = LazyIcon::png(QStringLiteral(":/icons/tavo.png"));
    // Centred within the available area, which excludes task bars; with no primary screen the
    // window keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
}

bool TSplashForm::eventFilter(QObject* watched, QEvent* event)
{
    // Only QDialog subclasses count, and the splash is only hidden, not closed; the event still
    // goes on to the dialog.
    if (event->type() == QEvent::Show && qobject_cast<QDialog*>(watched))
        hide();
    return QWidget::eventFilter(watched, event);
}

void TSplashForm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Purple);
    const QRect inner = rect().adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth);
    painter.fillRect(inner, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));

    // Each draw moves top down by its height plus Gap: with inner.top() 8, the first picture
    // starts at 20, and a 100-high picture moves top to 132.
    int top = inner.top() + Gap;
    const auto drawPicture = [&](const QPixmap& picture) {
        // The device-independent size keeps centring and spacing right for high-DPI pixmaps.
        const QSize size = picture.deviceIndependentSize().toSize();
        painter.drawPixmap(inner.center().x() - size.width() / 2, top, picture);
        top += size.height() + Gap;
    };
    const auto drawText = [&](const QString& text, const QFont& font) {
        painter.setFont(font);
        const QRect box(inner.left(), top, inner.width(), inner.bottom() - top);
        const QRect used = painter.boundingRect(box, Qt::AlignHCenter | Qt::AlignTop, text);
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, text);
        // QRect::bottom() is top + height - 1, hence the + 1.
        top = used.bottom() + 1 + Gap;
    };
    drawPicture(m_picture);
    drawPicture(m_icon);
    QFont name = font();
    name.setBold(true);
    name.setPointSizeF(name.pointSizeF() * 2);
    drawText(ProgramIdentity::name(), name);
    drawText(ProgramIdentity::versionText(), font());
    top += Gap;
    drawText(credits(), font());
}
