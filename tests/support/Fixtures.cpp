/*
 * Builds paths under the fixture and data folders fixed when the tests are built, reads a
 * fixture's bytes and writes files, reporting any file that cannot be opened through GoogleTest.
 */
#include "Fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace Fixtures {

QString path(const QString& relative)
{
    return QStringLiteral(TAVO_FIXTURES_DIR "/") + relative;
}

QString dataPath(const QString& relative)
{
    return QStringLiteral(TAVO_DATA_DIR "/") + relative;
}

QByteArray bytes(const QString& relative)
{
    QFile file(path(relative));
    // A failed open only marks the test failed and lets it go on, so the caller gets the empty
    // bytes of an unopened file.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace Fixtures
