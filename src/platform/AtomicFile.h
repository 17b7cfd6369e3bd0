#pragma once

#include "platform/FileResult.h"

#include <QByteArrayView>
#include <QString>

// Writes a whole file or nothing: the bytes go to a temporary file beside the target, which then
// replaces the target. A failure leaves the target as it was.
FileResult writeFileAtomically(const QString& path, QByteArrayView bytes);

// Reads a whole regular file.
FileResult readWholeFile(const QString& path, QByteArray& bytes);
