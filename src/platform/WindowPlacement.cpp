/*
 * Reads and writes the main window's state and bounds in the settings lines, and fits rectangles
 * onto screens or into a frame. onScreen picks a screen and hands the fitting to inView.
 */
#include "platform/WindowPlacement.h"

#include "platform/SettingsList.h"

#include <algorithm>

namespace {

const QString Normal = QStringLiteral("wsNormal");
const QString Maximized = QStringLiteral("wsMaximized");

qint64 overlap(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    // The product is taken in 64 bits so that the area of a large rectangle cannot overflow int.
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

} // namespace

WindowPlacement WindowPlacement::fromSettings(const SettingsList& settings)
{
    WindowPlacement placement;
    // Any other text, including an empty line, means maximised.
    placement.normal = settings.line(SettingsList::WindowState) == Normal;
    // Each coordinate falls back to its own default, so one bad line changes only that value.
    placement.bounds = QRect(settings.integer(SettingsList::WindowLeft, DefaultBounds.left()),
                             settings.integer(SettingsList::WindowTop, DefaultBounds.top()),
                             settings.integer(SettingsList::WindowWidth, DefaultBounds.width()),
                             settings.integer(SettingsList::WindowHeight, DefaultBounds.height()));
    return placement;
}

void WindowPlacement::writeTo(SettingsList& settings) const
{
    // Only the state line is written, so the bounds lines keep the last normal placement.
    if (!normal) {
        settings.setLine(SettingsList::WindowState, Maximized);
        return;
    }
    settings.setLine(SettingsList::WindowLeft, QString::number(bounds.left()));
    settings.setLine(SettingsList::WindowTop, QString::number(bounds.top()));
    settings.setLine(SettingsList::WindowWidth, QString::number(bounds.width()));
    settings.setLine(SettingsList::WindowHeight, QString::number(bounds.height()));
    settings.setLine(SettingsList::WindowState, Normal);
}

QRect WindowPlacement::onScreen(const QRect& bounds, const QList<QRect>& screens)
{
    if (screens.isEmpty())
        return bounds;
    // max_element keeps the first of equal maxima. When every overlap is 0, the check below falls
    // back to the first screen.
    const QRect screen = *std::max_element(screens.cbegin(), screens.cend(),
                                           [&bounds](const QRect& a, const QRect& b) {
                                               return overlap(bounds, a) < overlap(bounds, b);
                                           });
    const QRect target = overlap(bounds, screen) > 0 ? screen : screens.constFirst();
    return inView(bounds, {200, 150}, target);
}

QRect WindowPlacement::inView(const QRect& placed, const QSize& minimum, const QRect& view)
{
    // The size is first capped at the view and then raised to the minimum, so the minimum wins.
    QRect inside(placed.topLeft(), placed.size().boundedTo(view.size()).expandedTo(minimum));
    // The min keeps the right edge inside, and the max then pins a too-wide window to the left.
    // For example, with a view of 0 to 799, left 700 and width 300 give min(700, 500) = 500. Width
    // 1000 gives min(700, -200) = -200, and the max raises that to 0.
    inside.moveLeft(
        std::max(view.left(), std::min(inside.left(), view.right() - inside.width() + 1)));
    inside.moveTop(
        std::max(view.top(), std::min(inside.top(), view.bottom() - inside.height() + 1)));
    return inside;
}
