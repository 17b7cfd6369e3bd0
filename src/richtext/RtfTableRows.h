#pragma once

#include "richtext/RtfReaderState.h"

#include <QTextTableFormat>

// What an RTF row definition (\trowd ... \cellx) makes of a QTextTable: the table's format with
// its column widths.
namespace RtfTableRows {

// Word allows 63 columns; a row that claims more (bogus input) puts the rest into the last one.
inline constexpr int MaxColumns = 63;

QTextTableFormat tableFormat(const RtfRowDefinition& row);

} // namespace RtfTableRows
