/*
 * Tests WindowPlacement: reading the window state and bounds from settings lines, writing them
 * back, and two placement functions. onScreen brings a main window onto the screens, and inView
 * fits a child window into a view. settingsOf builds the SettingsList that fromSettings reads.
 */
#include "platform/WindowPlacement.h"

#include "SettingsLines.h"

#include <QRect>

#include <gtest/gtest.h>

namespace {

TEST(WindowPlacement, OnlyExactlyWsNormalKeepsTheWindowNormal)
{
    const struct {
        const char* state;
        bool normal;
    } cases[] = {{"wsNormal", true}, {"wsnormal", false}, {"", false}, {"wsMaximized", false}};
    for (const auto& c : cases) {
        // The state must match "wsNormal" exactly, including case. The unreadable height "x" still
        // gives bounds with height 400, so a bad number is replaced and the other values are kept.
        const WindowPlacement placement = WindowPlacement::fromSettings(
            settingsOf({{SettingsList::WindowState, QString::fromLatin1(c.state)},
                        {SettingsList::WindowLeft, QStringLiteral("100")},
                        {SettingsList::WindowTop, QStringLiteral("50")},
                        {SettingsList::WindowWidth, QStringLiteral("800")},
                        {SettingsList::WindowHeight, QStringLiteral("x")}}));
        EXPECT_EQ(placement.normal, c.normal) << c.state;
        EXPECT_EQ(placement.bounds, QRect(100, 50, 800, 400));
    }
}

TEST(WindowPlacement, AMaximisedWindowLeavesItsBoundsAsTheyWere)
{
    SettingsList settings = settingsOf({{SettingsList::WindowLeft, QStringLiteral("7")}});
    // A maximised window writes only its state, so WindowLeft keeps its earlier "7".
    WindowPlacement{false, QRect(1, 2, 3, 4)}.writeTo(settings);
    EXPECT_EQ(settings.line(SettingsList::WindowState), QStringLiteral("wsMaximized"));
    EXPECT_EQ(settings.line(SettingsList::WindowLeft), QStringLiteral("7"));

    WindowPlacement{true, QRect(100, 50, 800, 500)}.writeTo(settings);
    EXPECT_EQ(settings.line(SettingsList::WindowState), QStringLiteral("wsNormal"));
    EXPECT_EQ(WindowPlacement::fromSettings(settings).bounds, QRect(100, 50, 800, 500));
}

TEST(WindowPlacement, WindowsOffEveryScreenComeBack)
{
    // Two screens side by side. A window goes to the screen it overlaps most and is pushed inside
    // it: (1000,900) overlaps the second screen by 520×180 against 280×124, so it moves to
    // (1280,1080-500=580). With no overlap it lands in the first screen's bottom-right corner:
    // 1280-800=480, 1024-500=524. A window larger than both screens becomes the second screen's
    // rectangle.
    const QList<QRect> screens = {QRect(0, 0, 1280, 1024), QRect(1280, 0, 1920, 1080)};
    const struct {
        QRect bounds;
        QRect placed;
    } cases[] = {
        {QRect(100, 50, 800, 500), QRect(100, 50, 800, 500)},
        {QRect(1400, 100, 800, 500), QRect(1400, 100, 800, 500)},
        {QRect(5000, 3000, 800, 500), QRect(480, 524, 800, 500)},
        {QRect(-900, 100, 800, 500), QRect(0, 100, 800, 500)},
        {QRect(1000, 900, 800, 500), QRect(1280, 580, 800, 500)},
        {QRect(10, 10, 4000, 3000), QRect(1280, 0, 1920, 1080)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowPlacement::onScreen(c.bounds, screens), c.placed)
            << c.bounds.x() << "," << c.bounds.y();
}

TEST(WindowPlacement, ChildWindowsOpenInTheView)
{
    // A child is moved just enough to fit, for example x 590-300=290 and y 330-200=130, and shrunk
    // to the view but never below its minimum: a minimum width of 740 gives a width of 740 and a
    // height of 330.
    const QRect view(0, 0, 590, 330);
    const struct {
        const char* name;
        QRect placed;
        QSize minimum;
        QRect inView;
    } cases[] = {
        {"fits where it is", QRect(20, 30, 300, 200), QSize(100, 100), QRect(20, 30, 300, 200)},
        {"moved in from the right and below", QRect(400, 250, 300, 200), QSize(100, 100),
         QRect(290, 130, 300, 200)},
        {"moved in from above and the left", QRect(-50, -20, 300, 200), QSize(100, 100),
         QRect(0, 0, 300, 200)},
        {"shrunk to the view", QRect(40, 40, 639, 447), QSize(200, 200), QRect(0, 0, 590, 330)},
        {"shrunk no smaller than its minimum", QRect(40, 40, 800, 500), QSize(740, 300),
         QRect(0, 0, 740, 330)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowPlacement::inView(c.placed, c.minimum, view), c.inView) << c.name;
}

} // namespace
