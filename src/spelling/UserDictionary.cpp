/*
 * Keeps one word per line in a UTF-8 file. Nothing is cached: append() rereads the whole file
 * before it writes, so it also sees words stored by others since.
 */
#include "spelling/UserDictionary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

UserDictionary::UserDictionary(const QString& path) : m_path(path) {}

QStringList UserDictionary::words() const
{
    QFile file(m_path);
    // A missing or unreadable file reads as an empty list. Blank lines and surrounding spaces are
    // dropped.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList words;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const QString word = QString::fromUtf8(line).trimmed();
        if (!word.isEmpty())
            words.append(word);
    }
    return words;
}

bool UserDictionary::append(const QString& word) const
{
    QStringList all = words();
    // A word already present counts as stored, and nothing is written.
    if (all.contains(word))
        return true;
    all.append(word);
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return false;
    // Written whole and renamed into place, so that a crash never costs the words added before.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write((all.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    // The old file is replaced only if commit() succeeds; on failure it stays as it was.
    return file.commit();
}
