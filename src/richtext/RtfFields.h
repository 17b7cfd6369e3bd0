#pragma once

#include <QString>
#include <QStringView>

// Hyperlinks in RTF are fields: {\field{\*\fldinst HYPERLINK "target"}{\fldrslt text}}. The
// instruction quotes its argument and doubles each backslash in it; a \l switch names a place
// inside the target.
namespace RtfFields {

// The target of a HYPERLINK instruction; empty for an instruction of another kind.
QString hyperlinkTarget(QStringView instruction);

// The instruction for a link to `target`.
QString hyperlinkInstruction(const QString& target);

} // namespace RtfFields
