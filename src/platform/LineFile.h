#pragma once

#include "platform/FileResult.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

// The line lists of the system's Windows text files (questionnaires, settings, language files),
// held as the file's own bytes. A line ends at CR LF, at a lone CR or at a lone LF; a NUL byte
// ends the text. Written back, every line ends with CR LF, the last one included.
namespace LineFile {

using Lines = QList<QByteArray>;

// Where a NUL byte cut the text short: whatever followed it was not read.
struct NulCut {
    qsizetype byteOffset = 0; // offset of the NUL byte in the file
    qsizetype lineIndex = 0;  // index of the line that the NUL byte ended
};

struct Text {
    Lines lines;
    std::optional<NulCut> cutAtNul;
};

Text split(QByteArrayView bytes);
QByteArray join(const Lines& lines);

// On failure the text is empty.
FileResult read(const QString& path, Text& text);
FileResult write(const QString& path, const Lines& lines);

} // namespace LineFile
