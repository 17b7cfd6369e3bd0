/*
 * Finds links in plain text and turns them into anchors in a QTextDocument. find walks the text
 * one character at a time and tests the known prefixes only at a word start; linkLength then
 * measures the link up to the next blank and trims closing punctuation from its end. markLinks
 * runs find on each paragraph's text and merges an anchor format over every link that does not
 * overlap an existing anchor, all inside one edit block. setPlainTextWithLinks replaces the
 * document's text and then marks its links.
 */
#include "richtext/LinkDetection.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

constexpr QStringView Prefixes[] = {u"http://", u"https://", u"ftp://", u"mailto:",
                                    u"file:",   u"news:",    u"www."};

// Blanks end a link and start a word; U+FFFC is the character that stands for a picture or other
// object in a QTextDocument's text.
bool isBlank(QChar c)
{
    return c.isSpace() || c == QChar::ObjectReplacementCharacter || c == QChar::Nbsp;
}

// How long the link that begins at `start` is: up to the next blank, without closing
// punctuation at its end.
qsizetype linkLength(QStringView text, qsizetype start)
{
    qsizetype end = start;
    while (end < text.size() && !isBlank(text.at(end)))
        ++end;
    while (end > start) {
        const QChar last = text.at(end - 1);
        if (QStringView(u".,;:!?'\"\u2019\u201D>]").contains(last)) {
            --end;
        } else if (last == u')') {
            const QStringView link = text.sliced(start, end - start);
            if (link.count(u'(') >= link.count(u')'))
                break;
            --end;
        } else {
            break;
        }
    }
    return end - start;
}

} // namespace

namespace LinkDetection {

QList<Link> find(QStringView text)
{
    QList<Link> links;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const bool wordStart = pos == 0 || isBlank(text.at(pos - 1)) ||
                               QStringView(u"(<[\"'").contains(text.at(pos - 1));
        QStringView prefix;
        if (wordStart) {
            for (const QStringView candidate : Prefixes) {
                if (text.sliced(pos).startsWith(candidate, Qt::CaseInsensitive)) {
                    prefix = candidate;
                    break;
                }
            }
        }
        if (prefix.isEmpty()) {
            ++pos;
            continue;
        }
        const qsizetype length = linkLength(text, pos);
        // Trimming can leave no more than the prefix: "mailto:" alone loses its ":" and is 6
        // characters long. Such text is no link, and the search goes on after the prefix.
        if (length <= prefix.size()) {
            pos += prefix.size();
            continue;
        }
        QString target = text.sliced(pos, length).toString();
        if (prefix == u"www.")
            target.prepend(QLatin1String("http://"));
        links.append({pos, length, target});
        pos += length;
    }
    return links;
}

int markLinks(QTextDocument& document)
{
    // Without a QGuiApplication there is no palette to ask, and plain blue is used.
    const QColor linkColor =
        qGuiApp ? QGuiApplication::palette().color(QPalette::Link) : QColor(Qt::blue);
    int made = 0;
    QTextCursor cursor(&document);
    // One edit block makes all the new links a single undo step.
    cursor.beginEditBlock();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        for (const Link& link : find(text)) {
            // Link offsets count from the paragraph's start; the block's position turns them into
            // document positions.
            cursor.setPosition(block.position() + int(link.start));
            cursor.setPosition(block.position() + int(link.start + link.length),
                               QTextCursor::KeepAnchor);
            // Text that is part of a link already keeps its link.
            bool anchored = false;
            // Any overlap counts, even of a single character, but a fragment that only touches the
            // link does not.
            for (auto it = block.begin(); !it.atEnd() && !anchored; ++it) {
                const QTextFragment fragment = it.fragment();
                anchored = fragment.charFormat().isAnchor() &&
                           fragment.position() < cursor.selectionEnd() &&
                           fragment.position() + fragment.length() > cursor.selectionStart();
            }
            if (anchored)
                continue;
            QTextCharFormat format;
            format.setAnchor(true);
            format.setAnchorHref(link.target);
            format.setFontUnderline(true);
            format.setForeground(linkColor);
            // Merging keeps the text's own font and size and adds the anchor, underline and colour
            // to them.
            cursor.mergeCharFormat(format);
            ++made;
        }
    }
    cursor.endEditBlock();
    return made;
}

void setPlainTextWithLinks(QTextDocument& document, const QString& text)
{
    document.setPlainText(text);
    markLinks(document);
}

} // namespace LinkDetection
