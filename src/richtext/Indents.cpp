#include "richtext/Indents.h"

#include <cmath>

namespace Indents {

QtIndents toQt(const RtfIndents& rtf)
{
    return {rtf.left / TwipsPerPixel, rtf.first / TwipsPerPixel, rtf.right / TwipsPerPixel};
}

RtfIndents toRtf(const QtIndents& qt)
{
    const auto twips = [](qreal pixels) {
        return int(std::lround(pixels * TwipsPerPixel));
    };
    return {twips(qt.leftMargin), twips(qt.textIndent), twips(qt.rightMargin)};
}

QtIndents toQt(const EditorIndents& editor)
{
    // The other lines start at first + left indent; the first line is textIndent away from them.
    const qreal otherLines = editor.firstIndent + editor.leftIndent;
    return {otherLines * PixelsPerPoint, -editor.leftIndent * PixelsPerPoint,
            editor.rightIndent * PixelsPerPoint};
}

EditorIndents toEditor(const QtIndents& qt)
{
    const qreal firstLine = qt.leftMargin + qt.textIndent;
    return {firstLine / PixelsPerPoint, -qt.textIndent / PixelsPerPoint,
            qt.rightMargin / PixelsPerPoint};
}

QtIndents of(const QTextBlockFormat& format)
{
    return {format.leftMargin(), format.textIndent(), format.rightMargin()};
}

void set(QTextBlockFormat& format, const QtIndents& indents)
{
    // Zero indents are left unset, so that formats differ only in what a paragraph has.
    const auto setIfAny = [&format](int property, qreal value) {
        if (value != 0 || format.hasProperty(property))
            format.setProperty(property, value);
    };
    setIfAny(QTextFormat::BlockLeftMargin, indents.leftMargin);
    setIfAny(QTextFormat::TextIndent, indents.textIndent);
    setIfAny(QTextFormat::BlockRightMargin, indents.rightMargin);
}

} // namespace Indents
