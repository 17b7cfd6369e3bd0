// The RTF writer's text runs: character formats, links, hidden text and pictures.

#include "platform/SymbolFont.h"
#include "richtext/Footnotes.h"
#include "richtext/HiddenText.h"
#include "richtext/RichTextProperties.h"
#include "richtext/RtfControlWords.h"
#include "richtext/RtfDocumentWriter.h"
#include "richtext/RtfEncoder.h"
#include "richtext/RtfFields.h"
#include "richtext/RtfLimits.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

// Writes two lowercase hex digits per byte, so 0xAB becomes "ab", and starts a new line after
// every 64 bytes (128 digits) to keep lines short.
void appendHex(QByteArray& out, QByteArrayView bytes)
{
    static constexpr char Digits[] = "0123456789abcdef";
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        out.append(Digits[byte >> 4]);
        out.append(Digits[byte & 0xF]);
        if (i % 64 == 63)
            out.append('\n');
    }
}

} // namespace

// Walks the block's fragments in order. Neighbouring fragments with the same anchor href share one
// hyperlink field, which is opened when the href changes and closed when it changes again or the
// block ends. Inside it, each fragment goes to the writer for its kind: picture, hidden object,
// note reference, note number or plain text.
void RtfDocumentWriter::writeRuns(const QTextBlock& block)
{
    QString link;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        const QString href = format.isAnchor() ? format.anchorHref() : QString();
        if (href != link) {
            // Closes the run group, the \fldrslt group and the \field group opened for the
            // previous link.
            if (!link.isEmpty())
                m_out.append("}}}");
            if (!href.isEmpty()) {
                m_out.append("{\\field{\\*\\fldinst {");
                RtfEncoder::appendText(m_out, RtfFields::hyperlinkInstruction(href));
                m_out.append("}}{\\fldrslt {");
            }
            link = href;
        }
        if (format.isImageFormat()) {
            // A fragment of N image characters with one format holds N pictures, so the picture is
            // written N times.
            for (int i = 0; i < fragment.length(); ++i)
                writePicture(format.toImageFormat());
        } else if (HiddenText::isHiddenObject(format)) {
            for (int i = 0; i < fragment.length(); ++i) {
                m_out.append("{\\v");
                writeCharProperties(format);
                m_out.append(' ');
                RtfEncoder::appendText(m_out, HiddenText::textOf(format),
                                       SymbolFont::isSymbolFont(familyOf(format)));
                m_out.append('}');
            }
        } else if (Footnotes::isReference(format)) {
            writeNoteReference(fragment);
        } else if (Footnotes::isNumber(format)) {
            writeNoteNumber(format);
        } else if (format.objectType() == QTextFormat::NoObject) {
            m_out.append('{');
            const qsizetype before = m_out.size();
            writeCharProperties(format);
            // The space ends the last control word so that it cannot run into the text; it is left
            // out when no property was written.
            if (m_out.size() > before)
                m_out.append(' ');
            RtfEncoder::appendText(m_out, fragment.text(),
                                   SymbolFont::isSymbolFont(familyOf(format)));
            m_out.append('}');
        }
    }
    if (!link.isEmpty())
        m_out.append("}}}");
}

void RtfDocumentWriter::writeCharProperties(const QTextCharFormat& format)
{
    // Every run names its font and size, also where it takes the document's own: a reader gives a
    // run without them the defaults of RTF (the first font, 12 pt), which need not be this
    // document's, and the next save would then differ from this one.
    const QString family = familyOf(format);
    RtfEncoder::appendWord(m_out, "f", family.isEmpty() ? DefaultFontIndex : fontIndex(family));
    const QFont& defaultFont = m_document.defaultFont();
    qreal halfPoints = 0;
    // The size comes from the run's point size, then its pixel size, then the document's default.
    // Pixels are taken at 96 per inch: 16 px is 12 pt, which is 24 half-points, hence the factor
    // 1.5. For example, 11 pt gives 22.
    if (format.hasProperty(QTextFormat::FontPointSize))
        halfPoints = format.fontPointSize() * 2;
    else if (format.hasProperty(QTextFormat::FontPixelSize))
        halfPoints = format.intProperty(QTextFormat::FontPixelSize) * 1.5;
    else if (defaultFont.pointSizeF() > 0)
        halfPoints = defaultFont.pointSizeF() * 2;
    else if (defaultFont.pixelSize() > 0)
        halfPoints = defaultFont.pixelSize() * 1.5;
    if (halfPoints > 0)
        RtfEncoder::appendWord(m_out, "fs", RtfLimits::fontHalfPoints(std::llround(halfPoints)));
    if (format.fontWeight() >= QFont::DemiBold)
        m_out.append("\\b");
    if (format.fontItalic())
        m_out.append("\\i");
    if (format.fontStrikeOut())
        m_out.append("\\strike");
    QTextCharFormat::UnderlineStyle underline = format.underlineStyle();
    // A run that sets FontUnderline without an underline style is written as a single underline.
    if (underline == QTextCharFormat::NoUnderline &&
        format.boolProperty(QTextFormat::FontUnderline))
        underline = QTextCharFormat::SingleUnderline;
    // Spell-check underlining is a display mark and is not written.
    if (underline != QTextCharFormat::NoUnderline &&
        underline != QTextCharFormat::SpellCheckUnderline) {
        const QString wanted = format.stringProperty(RichTextProperty::RtfUnderline);
        const auto words = rtfUnderlineWords();
        // The search starts after the first entry (index 0 stands for no underline). If the stored
        // RtfUnderline word matches the style, it is written back as the file had it; otherwise
        // the first word for that style is written.
        const auto usual = std::find_if(words.begin() + 1, words.end(),
                                        [&](const auto& word) { return word.style == underline; });
        const auto exact = std::find_if(words.begin() + 1, words.end(), [&](const auto& word) {
            return word.style == underline &&
                   QLatin1String(word.name.data(), qsizetype(word.name.size())) == wanted;
        });
        const auto chosen = exact != words.end() ? exact : usual;
        m_out.append('\\');
        m_out.append(chosen->name.data(), qsizetype(chosen->name.size()));
    }
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        m_out.append("\\super");
    else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        m_out.append("\\sub");
    if (format.fontCapitalization() == QFont::AllUppercase)
        m_out.append("\\caps");
    else if (format.fontCapitalization() == QFont::SmallCaps)
        m_out.append("\\scaps");
    // A colour is written only when the brush is set; colorIndex maps it into the writer's colour
    // table.
    if (format.foreground().style() != Qt::NoBrush)
        RtfEncoder::appendWord(m_out, "cf", colorIndex(format.foreground().color()));
    if (format.background().style() != Qt::NoBrush)
        RtfEncoder::appendWord(m_out, "highlight", colorIndex(format.background().color()));
    if (format.boolProperty(RichTextProperty::Protected))
        m_out.append("\\protect");
    if (format.boolProperty(RichTextProperty::Disabled))
        m_out.append("\\disabled");
}

void RtfDocumentWriter::writePicture(const QTextImageFormat& format)
{
    // PictureData and PictureKind are set only on pictures that could not be decoded when read.
    // Those bytes are written back unchanged under their own control word.
    const QByteArray original = format.property(RichTextProperty::PictureData).toByteArray();
    const QString kind = format.stringProperty(RichTextProperty::PictureKind);
    QByteArray bytes;
    QSize pixels;
    if (!kind.isEmpty()) {
        bytes = original;
    } else {
        // The image is taken from the resource as a QImage, or decoded from resource bytes, or
        // loaded from a file named by the format. When none works, nothing is written. A found
        // image is saved as PNG.
        const QVariant resource =
            m_resources->resource(QTextDocument::ImageResource, QUrl(format.name()));
        QImage image = resource.value<QImage>();
        if (image.isNull() && resource.typeId() == QMetaType::QByteArray)
            image = QImage::fromData(resource.toByteArray());
        if (image.isNull())
            image = QImage(format.name());
        if (image.isNull())
            return;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        pixels = image.size();
    }
    // The displayed size comes from the format, falling back to the image's pixel size.
    const qreal width = format.width() > 0 ? format.width() : pixels.width();
    const qreal height = format.height() > 0 ? format.height() : pixels.height();
    m_out.append("{\\pict");
    if (kind.isEmpty()) {
        m_out.append("\\pngblip");
        RtfEncoder::appendWord(m_out, "picw", pixels.width());
        RtfEncoder::appendWord(m_out, "pich", pixels.height());
    } else {
        m_out.append('\\');
        m_out.append(kind.toLatin1());
        // Metafiles give their size in hundredths of a millimetre.
        RtfEncoder::appendWord(m_out, "picw", std::lround(width * 2540 / 96));
        RtfEncoder::appendWord(m_out, "pich", std::lround(height * 2540 / 96));
    }
    // The goal sizes carry the displayed size in twips, which the reader uses before \picw.
    RtfEncoder::appendWord(m_out, "picwgoal", twips(width));
    RtfEncoder::appendWord(m_out, "pichgoal", twips(height));
    m_out.append('\n');
    appendHex(m_out, bytes);
    m_out.append('}');
}
