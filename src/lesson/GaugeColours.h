#pragma once

#include "lesson/Score.h"

#include <QColor>

// The colours of the score gauge: its fill for the colour of the score, and the colour of the
// percentage written across the fill, which has to read on it.
namespace GaugeColours {

QColor Fill(Score::GaugeColour colour);

// Black or white, whichever stands out more from `background`.
QColor TextOn(const QColor& background);

// The contrast ratio of two colours, from 1 (the same lightness) to 21 (black and white), as
// accessibility guidelines measure it; text reads well from 4.5.
double Contrast(const QColor& first, const QColor& second);

} // namespace GaugeColours
