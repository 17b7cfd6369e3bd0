#include "lesson/HtmlPage.h"

#include "platform/Ansi.h"

#include <QStringDecoder>

namespace {

// Qt takes a page that names no character set for UTF-8; pages of Windows authors are in their
// code page.
bool namesCharacterSet(const QByteArray& bytes)
{
    static const QByteArray marks[] = {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"};
    for (const QByteArray& mark : marks) {
        if (bytes.startsWith(mark))
            return true;
    }
    return bytes.left(4096).toLower().contains("charset");
}

} // namespace

namespace HtmlPage {

QString Decode(const QByteArray& bytes, bool pageFile)
{
    if (pageFile && namesCharacterSet(bytes)) {
        // Only a character set other than the code page's own is honoured; Qt knows the Unicode
        // ones.
        const std::optional<QStringConverter::Encoding> named =
            QStringConverter::encodingForHtml(bytes);
        if (named && *named != QStringConverter::Latin1 && *named != QStringConverter::System)
            return QStringDecoder(*named).decode(bytes);
    }
    return Ansi::toUnicode(bytes);
}

} // namespace HtmlPage
