#pragma once

#include <QGuiApplication>

// The wait cursor over the whole program for as long as this lives: for work the user cannot do
// anything else during. End it before a message box, whose buttons want the normal cursor.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
