#include "lesson/HtmlPage.h"

#include "platform/Ansi.h"

#include <QStringDecoder>

namespace HtmlPage {

QString Decode(const QByteArray& bytes, bool pageFile)
{
    if (pageFile) {
        // Only an explicit character set other than the code page's own is honoured; Qt knows
        // the Unicode ones.
        const std::optional<QStringConverter::Encoding> named =
            QStringConverter::encodingForHtml(bytes);
        if (named && *named != QStringConverter::Latin1 && *named != QStringConverter::System)
            return QStringDecoder(*named).decode(bytes);
    }
    return Ansi::toUnicode(bytes);
}

} // namespace HtmlPage
