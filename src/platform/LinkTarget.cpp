/*
 * Classifies a link as a web or mail address, an existing file or a missing file. Addresses are
 * recognised first. The rest is turned into slash form and either taken as absolute or walked up
 * from the base folder by its leading "../" steps, then looked up on disk through WindowsPath,
 * with one retry from the base folder's parent.
 */
#include "platform/LinkTarget.h"

#include "platform/WindowsPath.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

const QLatin1String FilePrefix("file:");
const QLatin1String UpStep("../");

bool isAddress(const QString& link)
{
    static const char* const schemes[] = {"http", "https", "ftp", "mailto", "news"};
    // The link is parsed in StrictMode; a drive path such as "C:/x" has the scheme "c", which is
    // not in the list.
    const QString scheme = QUrl(link, QUrl::StrictMode).scheme().toLower();
    for (const char* known : schemes) {
        if (scheme == QLatin1String(known))
            return true;
    }
    return false;
}

// The base without its last folder, ending with "/"; the root stays the root.
QString parentFolder(const QString& folder)
{
    QString parent = folder;
    // Trailing slashes go first, but never the last character, so "/" stays "/" and "a/b/" gives
    // "a/"; a name with no slash gives empty.
    while (parent.endsWith(QLatin1Char('/')) && parent.size() > 1)
        parent.chop(1);
    const qsizetype cut = parent.lastIndexOf(QLatin1Char('/'));
    return cut < 0 ? QString() : parent.left(cut + 1);
}

QString lastFolderName(const QString& folder)
{
    // cleanPath drops the trailing slash, so "q/rtfQuestions/" gives "rtfQuestions".
    return QFileInfo(QDir::cleanPath(folder)).fileName();
}

// A "file:///path" link in URL form, as word processors write it, is an absolute path with
// percent-encoded characters.
QString withoutFilePrefix(const QString& link)
{
    const QString rest = link.mid(FilePrefix.size());
    if (rest.startsWith(QLatin1String("///")))
        return QUrl::fromPercentEncoding(rest.mid(2).toUtf8());
    return rest;
}

LinkTarget fileOrMissing(const QString& path)
{
    const QString found = WindowsPath::resolve(path);
    // An empty result counts as missing, as a folder does; the Missing target keeps the path that
    // was asked for, in slash form.
    if (!found.isEmpty() && QFileInfo(found).isFile())
        return {LinkTarget::Kind::File, found};
    return {LinkTarget::Kind::Missing, WindowsPath::toSlashes(path)};
}

} // namespace

LinkTarget ResolveLink(const QString& link, const QString& baseFolder)
{
    if (isAddress(link))
        return {LinkTarget::Kind::Address, link};
    if (link.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return {LinkTarget::Kind::Address, QStringLiteral("http://") + link};

    const bool fileLink = link.startsWith(FilePrefix, Qt::CaseInsensitive);
    QString rest = WindowsPath::toSlashes(fileLink ? withoutFilePrefix(link) : link);
    if (QDir::isAbsolutePath(rest))
        return fileOrMissing(rest);
    if (baseFolder.isEmpty())
        return {LinkTarget::Kind::Missing, rest};

    QString base = WindowsPath::asFolder(WindowsPath::toSlashes(baseFolder));
    // Only leading steps count, and each removes one folder, so base "/a/b/" with "../../x" gives
    // "/x".
    while (rest.startsWith(UpStep)) {
        rest.remove(0, UpStep.size());
        base = parentFolder(base);
    }
    const LinkTarget inBase = fileOrMissing(base + rest);
    if (inBase.kind == LinkTarget::Kind::File)
        return inBase;

    const qsizetype slash = rest.indexOf(QLatin1Char('/'));
    // With base "/q/rtfQuestions/" and "rtfQuestions/pic.png", the base attempt was
    // "/q/rtfQuestions/rtfQuestions/pic.png" and this retry tries "/q/rtfQuestions/pic.png".
    if (slash > 0 && rest.left(slash).compare(lastFolderName(base), Qt::CaseInsensitive) == 0) {
        const LinkTarget inParent = fileOrMissing(parentFolder(base) + rest);
        if (inParent.kind == LinkTarget::Kind::File)
            return inParent;
    }
    // When both attempts fail, the message names the path under the base, not the one under the
    // parent.
    return inBase;
}
