#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// An icon whose pictures are read when it is first drawn rather than when it is made, so that the
// main window appears before its tool bar pictures are decoded.
namespace LazyIcon {

QIcon fromFile(const QString& path);
// A check-style icon: one picture for on, one for off.
QIcon fromFiles(const QString& onPath, const QString& offPath);

// The PNG picture at `path`, read as PNG: reading a picture of unknown format loads and asks
// every image plugin of the system.
QPixmap png(const QString& path);

} // namespace LazyIcon
