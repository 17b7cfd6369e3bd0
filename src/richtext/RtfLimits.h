#pragma once

#include "richtext/Indents.h"

#include <QtGlobal>

#include <algorithm>

// The bounds within which the rich text layer keeps sizes that a document gives. A broken or
// hostile file can ask for any number (a 300-digit parameter); what it gets must still show on a
// page. The reader clamps what it reads to these bounds and the writer what it writes, so that a
// document reads back exactly as it was written, whatever its sizes were.
namespace RtfLimits {

// Font sizes, in points. 400 points is a letter about 14 cm high, a third of an A4 page: as
// large as a heading on a poster gets; a larger one no longer fits a line on the page.
inline constexpr int MinFontPoints = 1;
inline constexpr int MaxFontPoints = 400;

// Paragraph indents, in twips, either way: 11 inches, the width of the widest common page (US
// Letter and A4 turned sideways). The first line's indent counts from the left indent, so it is
// the first line's position that is kept within the bound.
inline constexpr int MaxIndentTwips = 11 * 1440;

// Other lengths (spacing, tab stops, cell edges), in twips, either way: 22 inches, the largest
// page that word processors lay out.
inline constexpr int MaxLengthTwips = 22 * 1440;

inline int fontHalfPoints(qint64 halfPoints)
{
    return int(std::clamp<qint64>(halfPoints, 2 * MinFontPoints, 2 * MaxFontPoints));
}

inline int length(qint64 twips)
{
    return int(std::clamp<qint64>(twips, -MaxLengthTwips, MaxLengthTwips));
}

inline RtfIndents indents(const RtfIndents& indents)
{
    const auto withinPage = [](qint64 twips) {
        return int(std::clamp<qint64>(twips, -MaxIndentTwips, MaxIndentTwips));
    };
    const int left = withinPage(indents.left);
    const int firstLine = withinPage(qint64(left) + indents.first);
    return {left, firstLine - left, withinPage(indents.right)};
}

} // namespace RtfLimits
