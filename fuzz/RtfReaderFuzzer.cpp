// Fuzz target of the RTF reader: any bytes are read into a document, which is written as RTF and
// read again, so that the writer meets whatever the reader can make. A crash, a sanitizer report,
// a hang or a memory blow-up is a finding; scripts/fuzz-rtf runs it.

#include "richtext/HiddenText.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Qt's picture readers complain about every broken picture; the fuzzer makes many.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char*>(data), qsizetype(size));
    QTextDocument document;
    if (!RtfReader::read(input, document).ok())
        return 0;
    (void)HiddenText::visibleText(document);
    const QByteArray written = RtfWriter::write(document);
    QTextDocument again;
    RtfReader::read(written, again);
    // Pasting into the middle of a paragraph takes another way through tables and lists.
    QTextCursor cursor(&again);
    cursor.setPosition(again.characterCount() / 2);
    RtfReader::insert(input, cursor);
    return 0;
}
