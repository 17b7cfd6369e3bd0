// Renders the program's SVG pictures to PNG files while the program is built, so that the program
// itself shows plain pixmaps and needs no SVG renderer while it starts.
//   render-icons <output folder> <file.svg>...
// Each picture is rendered at its own size as name.png and at twice that size as name@2x.png, which
// Qt takes on high-density screens.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: render-icons <output folder> <file.svg>...\n");
        return 2;
    }
    const QDir output(arguments.at(1));
    for (const QString& svg : arguments.mid(2)) {
        QSvgRenderer renderer(svg);
        if (!renderer.isValid()) {
            std::fprintf(stderr, "render-icons: %s is no SVG picture\n", qPrintable(svg));
            return 1;
        }
        for (const auto& [scale, suffix] : {std::pair{1, ".png"}, std::pair{2, "@2x.png"}}) {
            QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            renderer.render(&painter);
            painter.end();
            const QString png =
                output.filePath(QFileInfo(svg).completeBaseName() + QLatin1String(suffix));
            // Compressed as PNG does by default: the program keeps them in its resources as they
            // are, and reads a picture straight from there when a window first shows it.
            if (!image.save(png, "PNG")) {
                std::fprintf(stderr, "render-icons: cannot write %s\n", qPrintable(png));
                return 1;
            }
        }
    }
    return 0;
}
