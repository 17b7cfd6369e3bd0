#include "lesson/TestPagesFolder.h"

#include "platform/ProcessLock.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

const QString OwnerFile = QStringLiteral("owner.lock");

// A window writes its lock file right after it makes its folder; a folder without one that is
// older than this was left by a program that ended between the two steps.
constexpr qint64 UnownedAgeSeconds = 60;

std::unique_ptr<QLockFile> ownerLockOf(const QString& folder)
{
    return ProcessLock::at(QDir(folder).filePath(OwnerFile));
}

bool isAbandoned(const QFileInfo& folder)
{
    const QString path = folder.absoluteFilePath();
    if (!QFileInfo::exists(QDir(path).filePath(OwnerFile)))
        return folder.lastModified().secsTo(QDateTime::currentDateTime()) > UnownedAgeSeconds;
    // Taken over from a process on this computer that no longer runs; a live owner's lock, or any
    // owner's on another computer, is left alone.
    const auto lock = ownerLockOf(path);
    return ProcessLock::tryTake(*lock);
}

} // namespace

TestPagesFolder::TestPagesFolder(const QString& tempDir)
{
    removeAbandoned(tempDir);
    m_folder = std::make_unique<QTemporaryDir>(tempDir + QStringLiteral("Test-XXXXXX"));
    if (!m_folder->isValid())
        return;
    auto owner = ownerLockOf(m_folder->path());
    if (ProcessLock::tryTake(*owner))
        m_owner = std::move(owner);
}

QString TestPagesFolder::path() const
{
    return isValid() ? m_folder->path() + QLatin1Char('/') : QString();
}

void TestPagesFolder::removeAbandoned(const QString& tempDir)
{
    const QFileInfoList folders =
        QDir(tempDir).entryInfoList({QStringLiteral("Test-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo& folder : folders) {
        if (isAbandoned(folder))
            QDir(folder.absoluteFilePath()).removeRecursively();
    }
}
