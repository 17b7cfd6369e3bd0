#pragma once

#include <QList>
#include <QRect>

class SettingsList;

// Where the main window stands: maximised, or normal at the bounds of settings lines 24 to 27.
struct WindowPlacement {
    static constexpr QRect DefaultBounds{30, 30, 600, 400};

    bool normal = false; // only "wsNormal" in line 23 keeps the window normal
    QRect bounds = DefaultBounds;

    static WindowPlacement fromSettings(const SettingsList& settings);
    // A window that is not normal (maximised or minimised) is written as "wsMaximized", and its
    // bounds stay as they were in the file.
    void writeTo(SettingsList& settings) const;

    // `bounds` moved (and shrunk where needed) onto the screen it overlaps most, or onto the first
    // screen when it overlaps none: settings from another machine may name a place off every
    // screen.
    static QRect onScreen(const QRect& bounds, const QList<QRect>& screens);

    // Where a child window placed at `placed` opens inside a frame's `view`: no larger than the
    // view, unless `minimum` needs more, and moved to lie wholly in it; a window larger than the
    // view stands at its top left corner, the rest reached by scrolling.
    static QRect inView(const QRect& placed, const QSize& minimum, const QRect& view);
};
