#pragma once

#include "richtext/RtfControlWords.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QTextImageFormat>

// A picture of RTF (\pict) while it is read: its kind, sizes and bytes. PNG and JPEG pictures
// are shown; every other kind, and bytes that do not decode, show as a placeholder.
class RtfPicture {
public:
    void setKind(RtfPictureKind kind, const QString& word);
    void appendHex(QByteArrayView text);
    void appendBinary(QByteArrayView bytes);

    int width = 0; // \picw: pixels for bitmaps, 0.01 mm for metafiles
    int height = 0;
    int goalWidth = 0; // \picwgoal: twips
    int goalHeight = 0;
    int scaleX = 100; // \picscalex: percent
    int scaleY = 100;

    // The image and its format; `document` is where the image resource is added.
    QTextImageFormat addTo(class QTextDocument& document) const;

private:
    QImage decoded() const;
    QSize displaySize(const QImage& image) const;

    RtfPictureKind m_kind = RtfPictureKind::None;
    QString m_word;
    QByteArray m_bytes;
    int m_pendingNibble = -1;
};

// The image shown for a picture that cannot be shown: a grey frame with a cross.
QImage picturePlaceholder(QSize size);
