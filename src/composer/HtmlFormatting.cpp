/*
 * Implements the composer's HTML formatting button: checking the HTML marker at the start of a
 * field, and adding or removing it on a click together with the caret.
 */
#include "composer/HtmlFormatting.h"

namespace HtmlFormatting {

bool beginsWithMarker(QStringView text)
{
    return text.startsWith(QLatin1String(Content::HtmlMarker), Qt::CaseInsensitive);
}

int hintComposerText(bool down)
{
    return down ? 3 : 2;
}

std::optional<Edit> afterClick(const QString& text, int caret, bool down)
{
    const bool marked = beginsWithMarker(text);
    if (marked && !down)
        return Edit{text.mid(MarkerLength), std::max(0, caret - MarkerLength)};
    if (!marked && down)
        return Edit{QLatin1String(Content::HtmlMarker) + text, MarkerLength};
    return std::nullopt;
}

} // namespace HtmlFormatting
