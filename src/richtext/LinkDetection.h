#pragma once

#include <QList>
#include <QString>
#include <QStringView>

class QTextDocument;

// Text that reads as a link becomes a link, as in the Windows rich edit control: words that
// begin with "http://", "https://", "ftp://", "mailto:", "file:", "news:" or "www." (in any
// letter case). A link ends at a blank or at the end of the paragraph; closing punctuation at its
// end (".", ",", ";", ":", "!", "?", quotes, a ")" without its "(") is not part of it.
namespace LinkDetection {

struct Link {
    qsizetype start = 0;
    qsizetype length = 0;
    QString target; // "www." gets "http://" in front
};

QList<Link> find(QStringView text);

// Turns the links in the document's text into anchors (underlined, in the link colour, with the
// target as the anchor's href); text that is a link already stays as it is. Returns how many
// links it made.
int markLinks(QTextDocument& document);

// Plain text for a rich text view: the document's text becomes `text`, with its links marked.
void setPlainTextWithLinks(QTextDocument& document, const QString& text);

} // namespace LinkDetection
