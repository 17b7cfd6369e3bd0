#pragma once

#include <QByteArray>
#include <QString>

// Files under tests/fixtures and the program folder's data/ as they are in the source tree.
namespace Fixtures {

QString path(const QString& relative);
QString dataPath(const QString& relative);
QByteArray bytes(const QString& relative);

// Writes `bytes` to `path` as they are, creating the folders on the way; fails the test if it
// cannot.
void writeFile(const QString& path, const QByteArray& bytes);

} // namespace Fixtures
