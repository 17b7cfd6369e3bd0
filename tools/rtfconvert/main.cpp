// rtfconvert: reads a rich text or plain text file as the rich text editor does and writes it to
// standard output as RTF, HTML or plain text.
//
//   rtfconvert [--to rtf|html|text|none] FILE
//
// The extension decides how the file is read ("txt" plain text, anything else rich text, each
// falling back to the other). A file that cannot be read ends the program with status 1 and the
// error on standard error. "none" reads the file and writes nothing (for timing the reader).
// HTML of a rich text file is written straight from the reader where it can be, without building
// the document, and is the same as the document's.

#include "platform/AtomicFile.h"
#include "richtext/HiddenText.h"
#include "richtext/RichTextFile.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdio>

namespace {

int usage()
{
    std::fputs("usage: rtfconvert [--to rtf|html|text|none] FILE\n", stderr);
    return 2;
}

void writeOut(const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    // Qt's warnings (about broken pictures in a document, the platform's folders) are not the
    // program's output; errors of the program itself are written below.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    // Fonts need a GUI application; no window is ever shown.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QStringList arguments = QGuiApplication::arguments().mid(1);
    QString to = QStringLiteral("html");
    if (arguments.size() >= 2 && arguments.first() == QLatin1String("--to")) {
        to = arguments.at(1);
        arguments = arguments.mid(2);
    }
    static const QStringList Targets = {QStringLiteral("rtf"), QStringLiteral("html"),
                                        QStringLiteral("text"), QStringLiteral("none")};
    // "--help" and other options are no file names.
    if (arguments.size() != 1 || !Targets.contains(to) || arguments.first().startsWith(u'-'))
        return usage();

    const QString& path = arguments.first();
    if (to == QLatin1String("html") && !RichTextFile::isPlainTextName(path)) {
        QByteArray bytes;
        if (readWholeFile(path, bytes).ok()) {
            if (const std::optional<QByteArray> html = RtfReader::toHtml(bytes)) {
                writeOut(*html);
                return 0;
            }
        }
    }

    QTextDocument document;
    const RichTextFile::LoadResult loaded = RichTextFile::load(path, document);
    if (!loaded.result.ok()) {
        std::fprintf(stderr, "rtfconvert: %s: %s\n", qPrintable(path),
                     qPrintable(loaded.result.error()));
        return 1;
    }
    if (to == QLatin1String("rtf"))
        writeOut(RtfWriter::write(document));
    else if (to == QLatin1String("html"))
        writeOut(document.toHtml().toUtf8());
    else if (to == QLatin1String("text"))
        writeOut(HiddenText::visibleText(document).toUtf8() + '\n');
    return 0;
}
