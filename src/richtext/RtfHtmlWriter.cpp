/*
 * Builds the HTML of an RTF document as QTextDocument::toHtml() writes it, without building a
 * document for the text outside tables. The reader's calls append runs to one flat text buffer and
 * group them into parts, one per paragraph or table. A paragraph's end is only noted in
 * m_pendingBreak, and the next part opens when more content arrives, so a closing paragraph mark
 * adds no empty paragraph. Table content goes into a QTextDocument built through m_table, whose
 * HTML body is spliced in later. Pictures, inserted or replaced runs, list paragraphs and some
 * page breaks call giveUp. html() writes the parts in order, caching the style text of recent
 * formats.
 */
#include "richtext/RtfHtmlWriter.h"

#include "richtext/RtfHtmlStyle.h"
#include "richtext/RtfReader.h"

#include <QTextCursor>

namespace {

// What stands between <body> and </body> in Qt's HTML of a document.
QByteArray bodyOf(const QString& html)
{
    // From the '>' that closes the <body ...> tag to the last </body>.
    const qsizetype body = html.indexOf(QLatin1String("<body"));
    const qsizetype start = html.indexOf(u'>', body) + 1;
    const qsizetype end = html.lastIndexOf(QLatin1String("</body>"));
    return html.sliced(start, end - start).toUtf8();
}

void writeAlignment(QByteArray& out, Qt::Alignment alignment)
{
    // Left is checked first, so a format with the left bit writes no align attribute whatever else
    // it has.
    if (alignment & Qt::AlignLeft)
        return;
    if (alignment & Qt::AlignRight)
        out += " align=\"right\"";
    else if (alignment & Qt::AlignHCenter)
        out += " align=\"center\"";
    else if (alignment & Qt::AlignJustify)
        out += " align=\"justify\"";
}

void writeLineHeight(QByteArray& out, const QTextBlockFormat& format)
{
    // Single height writes nothing; proportional 150 gives " line-height:150%;" and a fixed 20
    // gives " line-height:20; -qt-line-height-type: fixed;".
    const int type = format.lineHeightType();
    if (type == QTextBlockFormat::SingleHeight)
        return;
    out += " line-height:";
    RtfHtmlStyle::writeNumber(out, format.lineHeight());
    switch (type) {
    case QTextBlockFormat::ProportionalHeight:
        out += "%;";
        break;
    case QTextBlockFormat::FixedHeight:
        out += "; -qt-line-height-type: fixed;";
        break;
    case QTextBlockFormat::MinimumHeight:
        out += "px;";
        break;
    case QTextBlockFormat::LineDistanceHeight:
        out += "; -qt-line-height-type: line-distance;";
        break;
    default:
        out += ';';
        break;
    }
}

void writeMargin(QByteArray& out, const char* name, qreal value)
{
    out += name;
    RtfHtmlStyle::writeNumber(out, value);
    out += "px;";
}

// The HTML written last for a few formats: a document's runs and paragraphs use few formats,
// again and again.
template <typename Format> class RecentStyles {
public:
    // Entries are searched by format equality. On a miss the list grows up to 32 entries, after
    // which m_next overwrites the oldest entry in turn. The returned reference holds only until
    // the next call, which may overwrite or move the entry.
    template <typename Write> const QByteArray& styleOf(const Format& format, Write write)
    {
        for (const Entry& entry : m_entries) {
            if (entry.format == format)
                return entry.html;
        }
        if (m_entries.size() < Capacity)
            m_entries.emplace_back();
        Entry& entry = m_entries[m_next];
        m_next = (m_next + 1) % Capacity;
        entry.format = format;
        entry.html.clear();
        write(entry.html, format);
        return entry.html;
    }

private:
    static constexpr std::size_t Capacity = 32;
    struct Entry {
        Format format;
        QByteArray html;
    };
    std::vector<Entry> m_entries;
    std::size_t m_next = 0;
};

// The paragraph's style from its margins on, without what only an empty paragraph shows.
void writeParagraphStyle(QByteArray& out, const QTextBlockFormat& format)
{
    // All four margins, the block indent and the text indent are written even when they are zero.
    writeMargin(out, " margin-top:", format.topMargin());
    writeMargin(out, " margin-bottom:", format.bottomMargin());
    writeMargin(out, " margin-left:", format.leftMargin());
    writeMargin(out, " margin-right:", format.rightMargin());
    out += " -qt-block-indent:";
    out += QByteArray::number(format.indent());
    out += ';';
    writeMargin(out, " text-indent:", format.textIndent());
    writeLineHeight(out, format);
    if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        out += " page-break-before:always;";
    if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter)
        out += " page-break-after:always;";
}

} // namespace

struct RtfHtmlWriter::Styles {
    QTextCharFormat defaults; // of the document's default font
    RecentStyles<QTextCharFormat> spans;
    RecentStyles<QTextBlockFormat> paragraphs;
};

RtfHtmlWriter::RtfHtmlWriter(qsizetype sizeHint)
{
    // sizeHint sizes the text buffer and guesses one run per 64 units of it.
    m_text.reserve(sizeHint);
    m_runs.reserve(std::size_t(sizeHint / 64));
    // The first paragraph exists from the start and shows even when empty, unless a table opens
    // while it is still the only part.
    newParagraph(QTextCharFormat(), false);
}

RtfHtmlWriter::~RtfHtmlWriter() = default;

RtfRowDefinition& RtfHtmlWriter::rowDefinition(bool nested)
{
    // While a table is open its row definitions are the live ones; startTable and endTable copy
    // them in and out, so they carry over between tables.
    if (m_table)
        return m_table->rowDefinition(nested);
    return nested ? m_nestedRowDefinition : m_rowDefinition;
}

void RtfHtmlWriter::appendText(QStringView text, const QTextCharFormat& format, bool hidden,
                               int tableDepth)
{
    // Empty text returns before beginContent, so it opens no paragraph.
    if (text.isEmpty())
        return;
    if (toTable(tableDepth)) {
        m_table->appendText(text, format, hidden, tableDepth);
        return;
    }
    beginContent();
    Part& part = m_parts.back();
    // A run extends the last one only when that one is in the current paragraph and has the same
    // format and hidden flag; otherwise a new run starts at the buffer's end.
    if (part.endRun > part.firstRun && m_runs.back().hidden == hidden &&
        m_runs.back().format == format) {
        m_text.append(text);
        m_runs.back().end = m_text.size();
    } else {
        const qsizetype begin = m_text.size();
        m_text.append(text);
        m_runs.push_back({begin, m_text.size(), format, hidden});
        part.endRun = m_runs.size();
    }
    // Kept so that the next paragraph, and a table started next, begin with this character format.
    m_textFormat = format;
    m_blockHasContent = true;
}

void RtfHtmlWriter::insertPicture(const RtfPicture&, int)
{
    giveUp();
}

void RtfHtmlWriter::insertRun(const QString&, const QTextCharFormat&, int)
{
    giveUp();
}

bool RtfHtmlWriter::replaceLastRun(const QString&, const QTextCharFormat&)
{
    giveUp();
    return false;
}

void RtfHtmlWriter::endParagraph(QTextBlockFormat format, const ListMembership* list,
                                 int tableDepth)
{
    if (list)
        giveUp();
    if (toTable(tableDepth)) {
        m_table->endParagraph(std::move(format), list, tableDepth);
        return;
    }
    // A paragraph mark with nothing since the last one first opens that empty paragraph and then
    // ends it.
    beginContent();
    applyParagraph(std::move(format));
    // The next paragraph is opened only by later content, so a final paragraph mark leaves no
    // empty paragraph behind.
    m_pendingBreak = true;
}

bool RtfHtmlWriter::paragraphHasContent() const
{
    if (m_table)
        return m_table->paragraphHasContent();
    // False right after a paragraph mark, until content starts the next paragraph.
    return m_blockHasContent && !m_pendingBreak;
}

void RtfHtmlWriter::breakPage()
{
    // A break after a paragraph mark belongs to the next paragraph; one inside a paragraph marks
    // that paragraph. Either turns into page-break-before when applyParagraph runs for the
    // paragraph it belongs to.
    if (m_table)
        giveUp();
    else if (m_pendingBreak)
        m_pageBreakNext = true;
    else
        m_pageBreakHere = true;
}

void RtfHtmlWriter::endCell(int tableDepth, QTextBlockFormat format, const ListMembership* list)
{
    if (list)
        giveUp();
    // A cell end opens a table if none is open, at depth 1 at least.
    toTable(std::max(tableDepth, 1));
    m_table->endCell(tableDepth, std::move(format), list);
}

void RtfHtmlWriter::endRow(int tableDepth)
{
    // A row end with no table open is ignored.
    if (m_table)
        m_table->endRow(tableDepth);
}

void RtfHtmlWriter::finish(const QTextBlockFormat& format, const ListMembership* list)
{
    // A document ending in a table gets an empty paragraph after it that is skipped while empty,
    // as endTable gives.
    if (m_table) {
        if (list)
            giveUp();
        m_table->finish(format, list);
        m_table.reset();
        m_parts.back().table = std::move(m_tableDocument);
        newParagraph(QTextCharFormat(), true);
        return;
    }
    // The last paragraph takes this format only if it has content and was not ended already; a
    // final paragraph mark has applied its own format.
    if (!m_pendingBreak && m_blockHasContent) {
        if (list)
            giveUp();
        applyParagraph(format);
    }
    m_pendingBreak = false;
}

void RtfHtmlWriter::beginContent()
{
    if (!m_pendingBreak)
        return;
    // The paragraph deferred by the last paragraph mark starts now, with the last text format, and
    // a page break noted for it moves onto it.
    newParagraph(m_textFormat, false);
    m_pendingBreak = false;
    m_blockHasContent = false;
    m_pageBreakHere = m_pageBreakNext;
    m_pageBreakNext = false;
}

void RtfHtmlWriter::newParagraph(const QTextCharFormat& charFormat, bool skippedWhenEmpty)
{
    Part part;
    part.charFormat = charFormat;
    // A new part owns no runs yet; its range begins and ends at the current end of the run list.
    part.firstRun = part.endRun = m_runs.size();
    part.skippedWhenEmpty = skippedWhenEmpty;
    m_parts.push_back(std::move(part));
}

void RtfHtmlWriter::applyParagraph(QTextBlockFormat format)
{
    if (m_pageBreakHere) {
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        m_pageBreakHere = false;
    }
    // Without ObjectIndex, paragraph formats differing only in it compare equal, so the style
    // cache can reuse their entries.
    format.clearProperty(QTextFormat::ObjectIndex);
    m_parts.back().format = std::move(format);
}

// Content at `tableDepth` goes into a table: the one open, or a new one. Content outside
// tables ends the table open.
bool RtfHtmlWriter::toTable(int tableDepth)
{
    if (tableDepth > 0) {
        if (!m_table)
            startTable();
        return true;
    }
    if (m_table)
        endTable();
    return false;
}

void RtfHtmlWriter::startTable()
{
    // A page break waiting for the next paragraph would go to the table's first cell.
    if (m_pageBreakHere || m_pageBreakNext)
        giveUp();
    // The ended paragraph before the table stays as it is, and the table follows it without a new
    // empty paragraph.
    m_pendingBreak = false;
    // The document's first paragraph, left empty, does not show before a table.
    if (m_parts.size() == 1)
        m_parts.back().skippedWhenEmpty = true;
    // The table's part holds no runs; its document is moved into it when the table ends.
    m_tableDocument = std::make_unique<QTextDocument>();
    m_table.emplace(QTextCursor(m_tableDocument.get()));
    m_table->rowDefinition(false) = m_rowDefinition;
    m_table->rowDefinition(true) = m_nestedRowDefinition;
    m_table->setTextFormat(m_textFormat);
    m_parts.emplace_back();
    m_parts.back().firstRun = m_parts.back().endRun = m_runs.size();
}

void RtfHtmlWriter::endTable()
{
    m_table->leaveTables();
    if (m_table->pageBreakPending())
        giveUp();
    // Row definitions and the text format go back to the writer, so the content and tables after
    // keep them.
    m_rowDefinition = m_table->rowDefinition(false);
    m_nestedRowDefinition = m_table->rowDefinition(true);
    m_textFormat = m_table->textFormat();
    m_table.reset();
    m_parts.back().table = std::move(m_tableDocument);
    // What follows goes into the paragraph after the table, which does not show while empty.
    newParagraph(QTextCharFormat(), true);
    m_pendingBreak = false;
    m_blockHasContent = false;
}

QByteArray RtfHtmlWriter::html(const QString& defaultFontName) const
{
    // An empty document with the default font gives Qt's head, the <body> tag and the default
    // character format to compare styles against.
    QTextDocument empty;
    RtfReader::setDefaultFont(empty, defaultFontName);
    Styles styles;
    styles.defaults.setFont(empty.defaultFont());
    // The decoration properties are removed from the defaults, so the defaults hold none of them.
    styles.defaults.clearProperty(QTextFormat::FontUnderline);
    styles.defaults.clearProperty(QTextFormat::FontOverline);
    styles.defaults.clearProperty(QTextFormat::FontStrikeOut);
    styles.defaults.clearProperty(QTextFormat::TextUnderlineStyle);

    const QString page = empty.toHtml();
    const qsizetype headEnd = page.indexOf(u'>', page.indexOf(QLatin1String("<body"))) + 1;
    QByteArray out = page.first(headEnd).toUtf8();
    // Rough size: three bytes per text unit, 48 per run and 160 per part.
    out.reserve(m_text.size() * 3 + qsizetype(m_runs.size()) * 48 +
                qsizetype(m_parts.size()) * 160);
    for (const Part& part : m_parts) {
        // Tables are written by Qt from their own documents with the same default font. An empty
        // part marked skippable, after a table or the first paragraph before one, is left out.
        if (part.table) {
            RtfReader::setDefaultFont(*part.table, defaultFontName);
            out += bodyOf(part.table->toHtml());
        } else if (!(part.skippedWhenEmpty && part.endRun == part.firstRun)) {
            writeParagraph(out, part, styles);
        }
    }
    out += "</body></html>";
    return out;
}

void RtfHtmlWriter::writeParagraph(QByteArray& out, const Part& part, Styles& styles) const
{
    const QTextBlockFormat& format = part.format;
    const bool empty = part.endRun == part.firstRun;
    out += "\n<p";
    writeAlignment(out, format.alignment());
    if (rightToLeft(part))
        out += " dir='rtl'";
    out += " style=\"";
    if (empty)
        out += "-qt-paragraph-type:empty;";
    // Of an empty paragraph, Qt writes the character format too, and its background.
    QTextCharFormat shown;
    // Only empty paragraphs write their character format, as its differences from the defaults.
    // The paragraph's background takes the place of any character background.
    if (empty)
        shown = RtfHtmlStyle::difference(styles.defaults, part.charFormat);
    shown.clearProperty(QTextFormat::BackgroundBrush);
    if (format.hasProperty(QTextFormat::BackgroundBrush) &&
        format.background().style() != Qt::NoBrush)
        shown.setProperty(QTextFormat::BackgroundBrush,
                          format.property(QTextFormat::BackgroundBrush));
    // The cache is used only when no character style follows, since its entries hold paragraph
    // styles alone.
    if (shown.properties().isEmpty()) {
        out += styles.paragraphs.styleOf(format, writeParagraphStyle);
    } else {
        writeParagraphStyle(out, format);
        RtfHtmlStyle::writeCharStyle(out, shown, styles.defaults);
    }
    out += "\">";
    if (empty)
        out += "<br />";

    // A span tag is written only when the run's format differs from the defaults; otherwise the
    // cached text is empty, giving no span and no </span>.
    const auto writeSpan = [&styles](QByteArray& span, const QTextCharFormat& format) {
        span = "<span style=\"";
        if (RtfHtmlStyle::writeCharStyle(span, format, styles.defaults))
            span += "\">";
        else
            span.clear();
    };
    for (std::size_t i = part.firstRun; i < part.endRun; ++i) {
        const Run& run = m_runs[i];
        bool closeAnchor = false;
        // A name anchor is written empty before the run, while an href wraps the run's span.
        if (run.format.isAnchor()) {
            if (const QStringList names = run.format.anchorNames(); !names.isEmpty()) {
                out += "<a name=\"";
                RtfHtmlStyle::writeEscaped(out, names.constFirst());
                out += "\"></a>";
            }
            if (const QString href = run.format.anchorHref(); !href.isEmpty()) {
                out += "<a href=\"";
                RtfHtmlStyle::writeEscaped(out, href);
                out += "\">";
                closeAnchor = true;
            }
        }
        // The reference is used up before the next styleOf call can overwrite it.
        const QByteArray& span = styles.spans.styleOf(run.format, writeSpan);
        out += span;
        // Hidden text stands in the document as an object, of which Qt writes no text.
        if (!run.hidden)
            RtfHtmlStyle::writeText(out,
                                    QStringView(m_text).sliced(run.begin, run.end - run.begin));
        if (!span.isEmpty())
            out += "</span>";
        if (closeAnchor)
            out += "</a>";
    }
    out += "</p>";
}

// As Qt's paragraphs take their direction: from their first strong character.
bool RtfHtmlWriter::rightToLeft(const Part& part) const
{
    // An explicit direction wins over the text.
    if (part.format.layoutDirection() != Qt::LayoutDirectionAuto)
        return part.format.layoutDirection() == Qt::RightToLeft;
    for (std::size_t i = part.firstRun; i < part.endRun; ++i) {
        const Run& run = m_runs[i];
        if (run.hidden)
            continue;
        const QStringView text = QStringView(m_text).sliced(run.begin, run.end - run.begin);
        for (qsizetype c = 0; c < text.size(); ++c) {
            char32_t ucs4 = text[c].unicode();
            // Surrogate pairs are joined, so characters beyond U+FFFF get their own direction; a
            // lone half is looked up as it is.
            if (QChar::isHighSurrogate(ucs4) && c + 1 < text.size() &&
                text[c + 1].isLowSurrogate()) {
                ucs4 = QChar::surrogateToUcs4(char16_t(ucs4), text[c + 1].unicode());
                ++c;
            }
            // The first left-to-right or right-to-left character, Arabic letters included,
            // decides; a paragraph with neither is left to right.
            switch (QChar::direction(ucs4)) {
            case QChar::DirL:
                return false;
            case QChar::DirR:
            case QChar::DirAL:
                return true;
            default:
                break;
            }
        }
    }
    return false;
}
