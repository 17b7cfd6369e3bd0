#include "richtext/RtfPicture.h"

#include "richtext/RichTextProperties.h"
#include "richtext/RtfTokenizer.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageReader>
#include <QPainter>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>

namespace {

// Pictures are never shown larger than this many pixels in either direction, whatever the
// file claims; a placeholder is never made larger either.
constexpr int MaxSide = 4000;

int twipsToPixels(qint64 twips, int percent)
{
    return int(std::clamp<qint64>(twips * std::clamp(percent, 1, 1000) / 100 / 15, 1, MaxSide));
}

} // namespace

void RtfPicture::setKind(RtfPictureKind kind, const QString& word)
{
    m_kind = kind;
    m_word = word;
}

void RtfPicture::appendHex(QByteArrayView text)
{
    // Pairs of hexadecimal digits; blanks and any other characters between them are ignored.
    for (const char c : text) {
        const int value = rtfHexDigit(c);
        if (value < 0)
            continue;
        if (m_pendingNibble < 0) {
            m_pendingNibble = value;
        } else {
            m_bytes.append(char(m_pendingNibble * 16 + value));
            m_pendingNibble = -1;
        }
    }
}

void RtfPicture::appendBinary(QByteArrayView bytes)
{
    m_bytes.append(bytes);
}

QImage RtfPicture::decoded() const
{
    if (m_kind != RtfPictureKind::Png && m_kind != RtfPictureKind::Jpeg)
        return {};
    QBuffer buffer;
    buffer.setData(m_bytes);
    QImageReader reader(&buffer, m_kind == RtfPictureKind::Png ? "png" : "jpeg");
    // A few bytes can claim a huge picture: such a picture is not decoded at all.
    const QSize claimed = reader.size();
    if (!claimed.isValid() || claimed.width() > MaxSide || claimed.height() > MaxSide)
        return {};
    return reader.read();
}

QSize RtfPicture::displaySize(const QImage& image) const
{
    int w = goalWidth > 0 ? twipsToPixels(goalWidth, scaleX) : 0;
    int h = goalHeight > 0 ? twipsToPixels(goalHeight, scaleY) : 0;
    if (w == 0)
        w = std::clamp(image.isNull() ? (m_kind == RtfPictureKind::Png ? width : 64)
                                      : image.width(),
                       1, MaxSide);
    if (h == 0)
        h = std::clamp(image.isNull() ? (m_kind == RtfPictureKind::Png ? height : 64)
                                      : image.height(),
                       1, MaxSide);
    return {w, h};
}

QTextImageFormat RtfPicture::addTo(QTextDocument& document) const
{
    const QImage image = decoded();
    const QSize size = displaySize(image);
    QTextImageFormat format;
    const bool shown = !image.isNull();
    QString name;
    if (shown) {
        name =
            QStringLiteral("rtf-picture:") +
            QString::fromLatin1(QCryptographicHash::hash(m_bytes, QCryptographicHash::Md5).toHex());
        document.addResource(QTextDocument::ImageResource, QUrl(name), image);
    } else {
        // One small placeholder image serves every picture that cannot be shown; the format
        // scales it to the picture's size and keeps the picture's own bytes for the writer.
        name = QStringLiteral("rtf-picture:placeholder");
        if (document.resource(QTextDocument::ImageResource, QUrl(name)).isNull())
            document.addResource(QTextDocument::ImageResource, QUrl(name),
                                 picturePlaceholder(QSize(48, 48)));
        format.setProperty(RichTextProperty::PictureData, m_bytes);
        format.setProperty(RichTextProperty::PictureKind, m_word);
    }
    format.setName(name);
    format.setWidth(size.width());
    format.setHeight(size.height());
    return format;
}

QImage picturePlaceholder(QSize size)
{
    QImage image(size.boundedTo(QSize(MaxSide, MaxSide)).expandedTo(QSize(8, 8)),
                 QImage::Format_RGB32);
    image.fill(QColor(0xE0, 0xE0, 0xE0));
    QPainter painter(&image);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    const QRect frame = image.rect().adjusted(0, 0, -1, -1);
    painter.drawRect(frame);
    painter.drawLine(frame.topLeft(), frame.bottomRight());
    painter.drawLine(frame.bottomLeft(), frame.topRight());
    return image;
}
