#pragma once

#include <QString>

// The large editor in which the author edits one field of the composer at a time. The zoom window
// answers for the program, a scripted one for the tests.
class ZoomPort {
public:
    virtual ~ZoomPort() = default;

    // Lets the author edit `text`, shown in the font `fontName`, with the HTML preview offered
    // when `htmlPage`; waits until the window is closed. Returns the text as the field takes it
    // back: every line break made a blank, and each character that the font cannot store (the
    // author was warned of their loss) as the field shows it once stored.
    virtual QString zoom(const QString& text, const QString& fontName, bool htmlPage) = 0;
};
