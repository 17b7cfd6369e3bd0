#pragma once

#include "questionnaire/Content.h"

#include <QString>
#include <QStringView>

#include <optional>

// The composer's HTML formatting button: down while the field it serves begins with the HTML
// marker; a click puts the marker in front of the text or takes it away.
namespace HtmlFormatting {

inline constexpr int MarkerLength = int(sizeof(Content::HtmlMarker) - 1);

// Whether the text begins with the marker, in any case.
bool beginsWithMarker(QStringView text);

// The composer text that is the button's hint: "HTML formatting|..." while down, "Insert
// unformatted text!" while up.
int hintComposerText(bool down);

struct Edit {
    QString text;
    int caret = 0;
    bool operator==(const Edit&) const = default;
};

// The field after a click that left the button `down`: the marker removed when the button is up,
// put in front with the caret behind it when it is down. Nothing when the field already agrees.
std::optional<Edit> afterClick(const QString& text, int caret, bool down);

} // namespace HtmlFormatting
