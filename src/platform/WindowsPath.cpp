/*
 * Turns Windows-style names into paths on disk: backslashes become slashes, and a path that does
 * not exist is matched one component at a time, ignoring letter case.
 */
#include "platform/WindowsPath.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The entry of `folder` whose name equals `name` without regard to case; the first in name order
// when several do, so that the choice does not depend on the order of the folder listing.
QString findEntryIgnoringCase(const QString& folder, const QString& name)
{
    const QStringList entries = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

} // namespace

namespace WindowsPath {

QString toSlashes(QString path)
{
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QString resolve(const QString& path)
{
    const QString slashed = toSlashes(path);
    // An existing path skips the component search entirely.
    if (slashed.isEmpty() || QFileInfo::exists(slashed))
        return slashed;

    const bool absolute = slashed.startsWith(QLatin1Char('/'));
    QString found = absolute ? QStringLiteral("/") : QString();
    const QStringList components = slashed.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& component : components) {
        // A relative path is listed from "." while the result builds without it, so "a/b" stays
        // relative.
        const QString folder = found.isEmpty() ? QStringLiteral(".") : found;
        QString name = component;
        // "." and ".." are kept as written. Any other component is taken as typed when it exists,
        // else replaced by its case-insensitive match. For example, "Docs\read.TXT" with
        // "docs/Read.txt" on disk gives "docs/Read.txt".
        if (component != QLatin1String(".") && component != QLatin1String("..") &&
            !QFileInfo::exists(QDir(folder).filePath(component))) {
            name = findEntryIgnoringCase(folder, component);
            if (name.isEmpty())
                return slashed;
        }
        if (!found.isEmpty() && !found.endsWith(QLatin1Char('/')))
            found += QLatin1Char('/');
        found += name;
    }
    // split dropped the trailing "/", so it is restored here.
    if (slashed.endsWith(QLatin1Char('/')))
        found += QLatin1Char('/');
    return found;
}

QString asFolder(QString path)
{
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

QString resolveIn(const QString& folder, const QString& relative)
{
    const QString base = toSlashes(folder);
    // An empty folder leaves the relative path unchanged rather than turning it into an absolute
    // one.
    return resolve(base.isEmpty() ? relative : asFolder(base) + relative);
}

} // namespace WindowsPath
