/*
 * Opens a file or URL with the desktop's associated program.
 */
#include "platform/forms/DesktopLinkOpener.h"

#include <QDesktopServices>
#include <QUrl>

bool DesktopLinkOpener::open(const QString& target, bool isFile)
{
    // A file goes through fromLocalFile, so "#" or "?" in its name are not read as URL syntax.
    return QDesktopServices::openUrl(isFile ? QUrl::fromLocalFile(target) : QUrl(target));
}
