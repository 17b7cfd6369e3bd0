// The RTF writer's footnotes and endnotes: each reference mark is written as the note's mark and
// group, {\super\chftn}{\footnote\plain\pard{\super\chftn} text}, with \ftnalt for an endnote;
// the note's text is written with the document's own font, colour and list tables.

#include "richtext/RtfDocumentWriter.h"
#include "richtext/RtfEncoder.h"
#include "richtext/RtfReader.h"

#include <QTextDocument>
#include <QTextFrame>

namespace {

// The numbering words' endings, by Footnotes::NumberStyle: \ftnnar, \aftnnrlc, ...
constexpr const char* StyleWords[] = {"ar", "alc", "auc", "rlc", "ruc", "chi"};

void appendNumbering(QByteArray& out, const char* prefix, const Footnotes::Numbering& numbering)
{
    out.append('\\');
    out.append(prefix);
    out.append('n');
    out.append(StyleWords[int(numbering.style)]);
    RtfEncoder::appendWord(out, QByteArray(prefix).append("start").constData(), numbering.start);
}

} // namespace

void RtfDocumentWriter::collectNote(const QTextFragment& reference)
{
    const Footnotes::Note note = Footnotes::noteOf(reference.charFormat());
    auto& numbering = note.endnote ? m_endnoteNumbering : m_footnoteNumbering;
    if (!numbering)
        numbering = note.numbering;
    auto body = std::make_unique<QTextDocument>();
    RtfReader::read(note.body, *body);
    collectFrom(*body);
    m_notes[reference.position()] = std::move(body);
}

void RtfDocumentWriter::writeNoteSettings()
{
    if (!m_footnoteNumbering && !m_endnoteNumbering)
        return;
    // Footnotes at the foot of the page, endnotes at the end of the document, as they are shown
    // here; \fet2 says that the document may have both.
    m_out.append(m_endnoteNumbering ? "\\fet2\\ftnbj" : "\\fet0\\ftnbj");
    appendNumbering(m_out, "ftn", m_footnoteNumbering.value_or(Footnotes::FootnoteDefault));
    m_out.append("\\aenddoc");
    appendNumbering(m_out, "aftn", m_endnoteNumbering.value_or(Footnotes::EndnoteDefault));
    m_out.append('\n');
}

void RtfDocumentWriter::writeNoteReference(const QTextFragment& reference)
{
    const auto found = m_notes.find(reference.position());
    if (m_inNote || found == m_notes.end())
        return; // a note has no notes of its own
    const QTextDocument& body = *found->second;
    const QTextCharFormat format = reference.charFormat();
    const bool numbered = !Footnotes::isUnnumbered(reference.text());
    const bool endnote = Footnotes::noteOf(format).endnote;
    // A numbered mark is one note; a mark of the author's own is carried by one U+FFFC per note.
    const int count = numbered ? 1 : reference.length();
    for (int i = 0; i < count; ++i) {
        // The mark's format goes with the note: the number's, or the invisible reference's.
        if (numbered) {
            writeNoteNumber(format);
        } else {
            m_out.append('{');
            writeCharProperties(format);
        }
        m_out.append(endnote ? "{\\footnote\\ftnalt\\plain" : "{\\footnote\\plain");
        m_inNote = true;
        m_resources = &body;
        writeFrame(body.rootFrame(), false);
        m_resources = &m_document;
        m_inNote = false;
        // The note's last paragraph ends with the note.
        if (m_out.endsWith("\\par\n"))
            m_out.chop(5);
        m_out.append(numbered ? "}" : "}}");
    }
}

void RtfDocumentWriter::writeNoteNumber(const QTextCharFormat& format)
{
    m_out.append('{');
    writeCharProperties(format);
    m_out.append("\\chftn}");
}
