/*
 * Builds icons whose PNG files are read on the first paint or pixmap request. The engine keeps
 * only the two paths until then and fills a QIcon once, adding @2x variants where they exist.
 */
#include "platform/forms/LazyIcon.h"

#include <QFile>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>

namespace {

class LazyIconEngine final : public QIconEngine {
public:
    LazyIconEngine(QString onPath, QString offPath)
        : m_onPath(std::move(onPath))
        , m_offPath(std::move(offPath))
    {
    }

    // Every drawing request goes through icon(), which loads the pictures on first use.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    // The pictures are square and drawn at any size asked for: no need to read them for this.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    // A clone copies only the paths, so it reads the files again on its own first use.
    QIconEngine* clone() const override { return new LazyIconEngine(m_onPath, m_offPath); }
    QString key() const override { return QStringLiteral("LazyIconEngine"); }

private:
    QIcon& icon()
    {
        // The icon is null until the first add, so the files are read only once per engine.
        if (m_icon.isNull()) {
            add(m_onPath, QIcon::On);
            // Without an off picture, the on picture serves both states.
            add(m_offPath.isEmpty() ? m_onPath : m_offPath, QIcon::Off);
        }
        return m_icon;
    }

    // The picture and its double-size variant for screens of high density.
    void add(const QString& path, QIcon::State state)
    {
        m_icon.addPixmap(LazyIcon::png(path), QIcon::Normal, state);
        const QString doubleSize =
            QString(path).insert(path.lastIndexOf(u'.'), QStringLiteral("@2x"));
        if (QFile::exists(doubleSize)) {
            QPixmap picture = LazyIcon::png(doubleSize);
            // A ratio of 2 lets Qt choose this picture on high-density screens and draw it at the
            // normal picture's size.
            picture.setDevicePixelRatio(2);
            m_icon.addPixmap(picture, QIcon::Normal, state);
        }
    }

    QString m_onPath;
    QString m_offPath;
    QIcon m_icon;
};

} // namespace

namespace LazyIcon {

QIcon fromFile(const QString& path)
{
    return QIcon(new LazyIconEngine(path, {}));
}

QIcon fromFiles(const QString& onPath, const QString& offPath)
{
    return QIcon(new LazyIconEngine(onPath, offPath));
}

QPixmap png(const QString& path)
{
    QImageReader reader(path, "png");
    // With detection off, only the PNG reader is used; a file that fails to read yields a null
    // pixmap.
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace LazyIcon
