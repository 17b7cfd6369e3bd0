#pragma once

#include <QByteArray>
#include <QtGlobal>

// Benchmarks draw their windows and documents without a display, unless the caller chose a
// platform; called before the application is made.
inline void offscreenUnlessChosen()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
