#pragma once

#include <QIcon>
#include <QString>

// An icon whose pictures are read when it is first drawn rather than when it is made, so that the
// main window appears before its tool bar pictures are decoded.
namespace LazyIcon {

QIcon fromFile(const QString& path);
// A check-style icon: one picture for on, one for off.
QIcon fromFiles(const QString& onPath, const QString& offPath);

} // namespace LazyIcon
