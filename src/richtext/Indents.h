#pragma once

#include <QTextBlockFormat>

// A paragraph's indents in the three ways the program meets them.
//
// RTF (\li, \fi, \ri, in twips, 1/1440 inch): the left indent of every line, the first line's
// indent relative to that (negative for a hanging indent), the right indent.
//
// Qt (QTextBlockFormat: leftMargin, textIndent, rightMargin, in the document's pixels at 96 per
// inch): the same shape as RTF in other units.
//
// The editor's ruler and paragraph dialog (in points): the first indent is the first line's
// distance from the left edge of the text, the left indent is the other lines' distance from the
// first line's start (negative when they start left of it), the right indent is from the right
// edge.
//
// Example, a hanging indent: the first line at 0.5 inch, the other lines at 1 inch, is RTF
// \li1440\fi-720, Qt leftMargin 96 and textIndent -48, editor first indent 36 and left indent 36.

struct RtfIndents {
    int left = 0;
    int first = 0;
    int right = 0;
};

struct QtIndents {
    qreal leftMargin = 0;
    qreal textIndent = 0;
    qreal rightMargin = 0;
};

struct EditorIndents {
    qreal firstIndent = 0;
    qreal leftIndent = 0;
    qreal rightIndent = 0;
};

namespace Indents {

inline constexpr qreal TwipsPerPixel = 15; // 1440 twips per inch, 96 pixels per inch
inline constexpr qreal PixelsPerPoint = 4.0 / 3.0;

QtIndents toQt(const RtfIndents& rtf);
RtfIndents toRtf(const QtIndents& qt); // to the nearest twip
QtIndents toQt(const EditorIndents& editor);
EditorIndents toEditor(const QtIndents& qt);

QtIndents of(const QTextBlockFormat& format);
void set(QTextBlockFormat& format, const QtIndents& indents);

} // namespace Indents
