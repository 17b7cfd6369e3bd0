// The RTF reader's footnotes and endnotes: {\footnote ...} groups, their \chftn marks and the
// document's numbering of notes (see Footnotes.h for what a note becomes).
//
// The usual shape is {\super\chftn}{\footnote\pard\plain{\super\chftn} text}: a mark in the
// text, then the note's group. The mark is read as a note number; when the note's group follows
// right after it, the mark becomes the note's reference mark. A note without a \chftn mark before
// it gets an invisible reference of its own.

#include "richtext/RtfParser.h"
#include "richtext/RtfWriter.h"

#include <QTextDocument>

void RtfParser::noteWord(const RtfControlWord& word, const RtfToken& token)
{
    const bool inText = state().destination == RtfDestination::Text;
    switch (word.op) {
    case RtfOp::Footnote:
        if (inText && !inNote())
            beginNote();
        else
            state().destination = RtfDestination::Skip; // a note has no notes of its own
        break;
    case RtfOp::NoteNumber:
        if (inText)
            insertNoteNumber();
        break;
    case RtfOp::Endnote:
        if (inNote())
            m_noteIsEndnote = true;
        break;
    case RtfOp::NoteNumbering: {
        auto& numbering = word.value >= EndnoteWord ? m_endnoteNumbering : m_footnoteNumbering;
        numbering.style = Footnotes::NumberStyle(word.value % EndnoteWord);
        break;
    }
    case RtfOp::NoteStart: {
        auto& numbering = word.value ? m_endnoteNumbering : m_footnoteNumbering;
        numbering.start = std::clamp(token.parameter, 1, 9999);
        break;
    }
    default:
        break;
    }
}

void RtfParser::insertNoteNumber()
{
    // Inside a note its own number; in the text the mark of the note that follows, which is a
    // footnote until its group says otherwise.
    const bool endnote = inNote() && m_noteIsEndnote;
    const Footnotes::Numbering& numbering = endnote ? m_endnoteNumbering : m_footnoteNumbering;
    const int count = endnote ? m_endnotes : m_footnotes;
    const QString text = Footnotes::numberText(numbering.style, numbering.start + count);
    const QTextCharFormat format = charFormat();
    m_builder->insertRun(text, Footnotes::numberFormat(format), state().para.tableDepth);
    if (!inNote()) {
        m_markPending = true;
        m_markFormat = format;
    }
}

void RtfParser::beginNote()
{
    m_noteDepth = m_groups.size();
    m_noteIsEndnote = false;
    m_noteHasMark = m_markPending;
    m_markPending = false;
    m_noteDocument = std::make_unique<QTextDocument>();
    m_noteBuilder.emplace(QTextCursor(m_noteDocument.get()));
    m_mainBuilder = m_builder;
    m_builder = &*m_noteBuilder;
    // A note's text is a story of its own: it starts outside the paragraph, table, list and link
    // that hold its mark.
    state().para = RtfParaState();
    state().chars.link = -1;
}

void RtfParser::endNote()
{
    flushBytes();
    const auto list = listMembership(state().para);
    m_builder->finish(rtfBlockFormat(state().para, m_tables), list ? &*list : nullptr);
    m_builder = m_mainBuilder;
    m_noteBuilder.reset();
    // The note's group may still be open; the mark stands in the group around it.
    const RtfGroupState& around = m_groups[m_noteDepth - 2];
    m_noteDepth = 0;

    Footnotes::Note note;
    note.body = RtfWriter::write(*m_noteDocument);
    m_noteDocument.reset();
    note.endnote = m_noteIsEndnote;
    note.numbering = note.endnote ? m_endnoteNumbering : m_footnoteNumbering;
    if (m_noteHasMark) {
        int& count = note.endnote ? m_endnotes : m_footnotes;
        const QString mark =
            Footnotes::numberText(note.numbering.style, note.numbering.start + count);
        if (m_builder->replaceLastRun(mark, Footnotes::referenceFormat(m_markFormat, note))) {
            ++count;
            return;
        }
    }
    m_builder->insertRun(QString(QChar::ObjectReplacementCharacter),
                         Footnotes::referenceFormat(rtfCharFormat(around.chars, m_tables), note),
                         around.para.tableDepth);
}
