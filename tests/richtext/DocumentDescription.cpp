/*
 * Turns a QTextDocument into lines of text that tests compare, so that two documents with the same
 * lines show the same. describe walks the blocks in order and emits one line per paragraph from
 * describeBlock, then one indented line per fragment from describeRun; every number passes through
 * number so that values print with one decimal. readRtf and rtfDocument build the documents under
 * test, and firstTable finds the table that table tests inspect.
 */
#include "DocumentDescription.h"

#include "richtext/HiddenText.h"
#include "richtext/RichTextProperties.h"
#include "richtext/RtfReader.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QTextTable>

#include <gtest/gtest.h>

namespace {

// One fixed decimal, so a margin of 0.04 prints as "0.0" and smaller differences do not show in a
// description.
QString number(qreal value)
{
    return QString::number(value, 'f', 1);
}

// Starts with "paragraph", then where the block is (table cell with its spans and nesting, list
// item), then alignment, margins, line height, page break, shading and tabs, joined by ", ".
QString describeBlock(const QTextBlock& block)
{
    const QTextBlockFormat format = block.blockFormat();
    QStringList parts{QStringLiteral("paragraph")};
    QTextCursor cursor(block);
    if (const QTextTable* table = cursor.currentTable()) {
        const QTextTableCell cell = table->cellAt(cursor);
        parts << QStringLiteral("cell %1,%2 of %3x%4")
                     .arg(cell.row())
                     .arg(cell.column())
                     .arg(table->rows())
                     .arg(table->columns());
        if (cell.rowSpan() > 1 || cell.columnSpan() > 1)
            parts << QStringLiteral("spans %1x%2").arg(cell.rowSpan()).arg(cell.columnSpan());
        // Counts the tables among the cell's table and its ancestor frames, so a top-level table
        // gives 1 and is not reported, while a table inside a cell gives 2.
        int depth = 0;
        for (const QTextFrame* frame = table; frame; frame = frame->parentFrame())
            depth += qobject_cast<const QTextTable*>(frame) != nullptr;
        if (depth > 1)
            parts << QStringLiteral("table in table, depth %1").arg(depth);
    }
    if (const QTextList* list = block.textList()) {
        const QTextListFormat listFormat = list->format();
        // objectIndex tells the lists apart, itemNumber is the block's index in its list, and the
        // style prints as its enum value.
        parts << QStringLiteral("list %1 item %2 style %3 '%4'/'%5' start %6")
                     .arg(list->objectIndex())
                     .arg(list->itemNumber(block))
                     .arg(listFormat.style())
                     .arg(listFormat.numberPrefix(), listFormat.numberSuffix())
                     .arg(RichTextProperty::listStart(listFormat));
    }
    // Enum values such as alignment and line height type print as integers, so a change of kind
    // changes the line.
    parts << QStringLiteral("align %1").arg(int(format.alignment()))
          << QStringLiteral("left %1 first %2 right %3")
                 .arg(number(format.leftMargin()), number(format.textIndent()),
                      number(format.rightMargin()))
          << QStringLiteral("before %1 after %2")
                 .arg(number(format.topMargin()), number(format.bottomMargin()))
          << QStringLiteral("line %1 %2")
                 .arg(format.lineHeightType())
                 .arg(number(format.lineHeight()));
    // Any policy other than automatic is reported as a page break.
    if (format.pageBreakPolicy() != QTextFormat::PageBreak_Auto)
        parts << QStringLiteral("page break");
    if (format.background().style() != Qt::NoBrush)
        parts << QStringLiteral("shaded ") + format.background().color().name();
    for (const QTextOption::Tab& tab : format.tabPositions())
        parts << QStringLiteral("tab %1 at %2").arg(tab.type).arg(number(tab.position));
    return parts.join(QLatin1String(", "));
}

// Describes one fragment: first a picture with its size, hidden text with the text it carries, or
// the quoted visible text, then font and character properties; the line is indented by two spaces
// to set runs apart from paragraph lines.
QString describeRun(const QTextFragment& fragment)
{
    const QTextCharFormat format = fragment.charFormat();
    QStringList parts;
    if (format.isImageFormat()) {
        const QTextImageFormat image = format.toImageFormat();
        parts << QStringLiteral("picture %1x%2").arg(number(image.width()), number(image.height()));
        if (image.hasProperty(RichTextProperty::PictureKind))
            parts << QStringLiteral("kept as ") +
                         image.stringProperty(RichTextProperty::PictureKind);
    } else if (HiddenText::isHiddenObject(format)) {
        parts << QStringLiteral("hidden \"%1\"").arg(HiddenText::textOf(format));
    } else {
        parts << QStringLiteral("\"%1\"").arg(fragment.text());
    }
    // value(0) gives an empty name when the format has no family.
    parts << format.fontFamilies().toStringList().value(0)
          << number(format.fontPointSize()) + QStringLiteral("pt");
    // Every weight from DemiBold up counts as bold.
    if (format.fontWeight() >= QFont::DemiBold)
        parts << QStringLiteral("bold");
    if (format.fontItalic())
        parts << QStringLiteral("italic");
    if (format.underlineStyle() != QTextCharFormat::NoUnderline)
        parts << QStringLiteral("underline %1").arg(format.underlineStyle());
    // The RtfUnderline property is appended as its stored string.
    if (format.hasProperty(RichTextProperty::RtfUnderline))
        parts << format.stringProperty(RichTextProperty::RtfUnderline);
    if (format.fontStrikeOut())
        parts << QStringLiteral("strike");
    if (format.verticalAlignment() != QTextCharFormat::AlignNormal)
        parts << QStringLiteral("vertical %1").arg(format.verticalAlignment());
    if (format.fontCapitalization() != QFont::MixedCase)
        parts << QStringLiteral("capitals %1").arg(format.fontCapitalization());
    if (format.foreground().style() != Qt::NoBrush)
        parts << QStringLiteral("colour ") + format.foreground().color().name();
    if (format.background().style() != Qt::NoBrush)
        parts << QStringLiteral("background ") + format.background().color().name();
    if (format.isAnchor())
        parts << QStringLiteral("link ") + format.anchorHref();
    if (format.boolProperty(RichTextProperty::Protected))
        parts << QStringLiteral("protected");
    if (format.boolProperty(RichTextProperty::Disabled))
        parts << QStringLiteral("disabled");
    return QStringLiteral("  ") + parts.join(QLatin1String(", "));
}

} // namespace

// A refusal fails the test through EXPECT but still returns the empty document, so the caller runs
// on and reports more.
std::unique_ptr<QTextDocument> readRtf(const QByteArray& rtf)
{
    auto document = std::make_unique<QTextDocument>();
    const FileResult result = RtfReader::read(rtf, *document);
    EXPECT_TRUE(result.ok()) << result.error().toStdString();
    return document;
}

// No "\deff" or font table is added, so runs read from it name no font of their own.
QByteArray rtfDocument(const QByteArray& body)
{
    return QByteArray("{\\rtf1\\ansi ") + body + '}';
}

// Blocks come in document order, each paragraph line followed by its runs, so table cells and
// notes appear where their blocks lie.
QStringList describe(const QTextDocument& document)
{
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        lines << describeBlock(block);
        for (auto it = block.begin(); !it.atEnd(); ++it)
            lines << describeRun(it.fragment());
    }
    return lines;
}

// Scans blocks in order and returns the table of the first block that lies in one.
const QTextTable* firstTable(const QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (const QTextTable* table = QTextCursor(block).currentTable())
            return table;
    }
    return nullptr;
}
