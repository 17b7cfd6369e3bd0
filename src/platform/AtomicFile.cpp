#include "platform/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

FileResult writeFileAtomically(const QString& path, QByteArrayView bytes)
{
    if (QFileInfo(path).isDir())
        return FileResult::failure(QStringLiteral("It is a folder"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return FileResult::failure(file.errorString());
    if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return FileResult::failure(reason);
    }
    if (!file.commit())
        return FileResult::failure(file.errorString());
    return FileResult::success();
}

FileResult readWholeFile(const QString& path, QByteArray& bytes)
{
    bytes.clear();
    const QFileInfo info(path);
    if (!info.exists())
        return FileResult::failure(QStringLiteral("The file does not exist"));
    if (info.isDir())
        return FileResult::failure(QStringLiteral("It is a folder"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileResult::failure(file.errorString());
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        bytes.clear();
        return FileResult::failure(file.errorString());
    }
    return FileResult::success();
}
