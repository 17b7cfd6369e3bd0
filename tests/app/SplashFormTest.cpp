#include "app/forms/SplashForm.h"

#include <QMessageBox>

#include <gtest/gtest.h>

namespace {

// A start that fails says why in a message box while the splash is still up: the box must not
// stand behind the splash.
TEST(SplashForm, StepsAsideForAMessageBoxButNotForOtherWindows)
{
    TSplashForm splash;
    splash.show();
    QWidget mainWindow;
    mainWindow.show();
    EXPECT_TRUE(splash.isVisible()) << "the main window shows beside the splash";

    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tavo"),
                    QStringLiteral("The folder could not be created:"));
    box.show();
    EXPECT_FALSE(splash.isVisible());
    EXPECT_TRUE(box.isVisible());
}

} // namespace
