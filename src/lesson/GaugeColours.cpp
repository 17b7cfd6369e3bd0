/*
 * Maps the score colour to the gauge's fill, and picks black or white text for a fill by the
 * contrast ratio of their relative luminances.
 */
#include "lesson/GaugeColours.h"

#include <algorithm>
#include <cmath>

namespace {

// The relative luminance of an sRGB colour.
double luminance(const QColor& colour)
{
    // Turns a gamma-encoded sRGB channel into linear light before the channels are weighted.
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

} // namespace

namespace GaugeColours {

QColor Fill(Score::GaugeColour colour)
{
    switch (colour) {
    case Score::GaugeColour::Green:
        return Qt::green;
    case Score::GaugeColour::Red:
        return Qt::red;
    case Score::GaugeColour::Yellow:
        break;
    }
    // Also the fill for a value outside the listed colours.
    return Qt::yellow;
}

QColor TextOn(const QColor& background)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // Ties go to black. Red: luminance 0.2126, so 0.2626 / 0.05 = 5.25 against black and 1.05 /
    // 0.2626 = 4.0 against white; black is chosen.
    return Contrast(background, black) >= Contrast(background, white) ? black : white;
}

double Contrast(const QColor& first, const QColor& second)
{
    const double a = luminance(first) + 0.05;
    const double b = luminance(second) + 0.05;
    // Dividing the larger by the smaller makes the ratio at least 1, whatever the order of the
    // arguments.
    return std::max(a, b) / std::min(a, b);
}

} // namespace GaugeColours
