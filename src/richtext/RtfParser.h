#pragma once

#include "richtext/Footnotes.h"
#include "richtext/RtfCodePage.h"
#include "richtext/RtfControlWords.h"
#include "richtext/RtfDocumentBuilder.h"
#include "richtext/RtfFormats.h"
#include "richtext/RtfListTable.h"
#include "richtext/RtfPicture.h"
#include "richtext/RtfReaderState.h"
#include "richtext/RtfTokenizer.h"

#include <QTextCursor>

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

// The RTF reader's group-state machine: reads tokens, keeps a stack of group states, sends text
// to the current destination and content to the document builder. It never fails: whatever the
// input, it ends with the document that the input describes as far as it goes.
class RtfParser {
public:
    // Groups nested deeper than this are skipped whole, content and all.
    static constexpr int MaxDepth = 1000;
    static constexpr std::size_t MaxCachedFormats = 4096;

    // Reads into a QTextDocument at the cursor.
    RtfParser(QByteArrayView rtf, const QTextCursor& cursor);
    // Sends the content to `content`, which outlives the parser.
    RtfParser(QByteArrayView rtf, RtfContent& content);

    void run();

    // \deftab of the document, twips.
    int defaultTab() const { return m_defaultTab; }
    // The name of the document's default font (\deff), empty when its font table lacks it.
    QString defaultFontName() const { return m_tables.fonts.value(m_defaultFont).name; }

private:
    RtfGroupState& state() { return m_groups.back(); }
    // Where \trowd, \cellx and the cell words go: a row of a table in a table is defined in
    // {\*\nesttableprops ...}.
    RtfRowDefinition& rowDefinition()
    {
        return m_builder->rowDefinition(state().destination == RtfDestination::NestedRow);
    }

    void openGroup();
    void closeGroup();
    void endDestination(const RtfGroupState& ended);
    void controlWord(const RtfToken& token);
    void controlSymbol(char symbol);
    void text(QByteArrayView bytes);
    void hexByte(char byte);

    void documentWord(const RtfControlWord& word, const RtfToken& token);
    void fontTableWord(const RtfControlWord& word, const RtfToken& token);
    void pictureWord(const RtfControlWord& word, const RtfToken& token);
    void listTableWord(const RtfControlWord& word, const RtfToken& token);
    void numberingWord(const RtfControlWord& word, const RtfToken& token);
    void enterDestination(RtfDestination destination);

    // footnotes and endnotes (RtfParserNotes.cpp)
    void noteWord(const RtfControlWord& word, const RtfToken& token);
    void beginNote();
    void endNote();
    void insertNoteNumber();
    bool inNote() const { return m_noteDepth != 0; }

    void bufferBytes(QByteArrayView bytes);
    void flushBytes();
    void deliver(QStringView text);
    void appendCharacter(char32_t character);
    int codePage() const;

    void endParagraph();
    void finishFont();
    void finishColor();
    const QTextCharFormat& charFormat();
    std::optional<RtfContent::ListMembership> listMembership(const RtfParaState& para) const;

    RtfTokenizer m_tokens;
    std::optional<RtfDocumentBuilder> m_documentBuilder; // when reading into a document
    RtfContent* m_builder;
    std::vector<RtfGroupState> m_groups;
    int m_excessDepth = 0;
    bool m_ignorableNext = false;
    bool m_done = false;
    int m_skipCount = 0;

    int m_codePage = RtfCodePage::Windows1252;
    bool m_ansiCodePageGiven = false;
    int m_defaultFont = 0;
    int m_defaultTab = 720;
    RtfDocumentTables m_tables;
    RtfListTable m_lists;

    RtfTextDecoder m_decoder;
    QByteArray m_bytes;
    int m_bytesCodePage = RtfCodePage::Windows1252;
    QString m_decoded;

    int m_fontNumber = 0;
    RtfFont m_font;
    bool m_fontPending = false;
    std::array<int, 3> m_color{};
    bool m_colorGiven = false;
    RtfCellDefinition m_cell;
    RtfPicture m_picture;
    QString m_fieldInstruction;
    RtfNumbering m_numbering;
    bool m_numberingContinues = false;

    // While a note's text is read, it goes into a document of its own through a builder of its
    // own; the document's content waits in m_mainBuilder.
    std::unique_ptr<QTextDocument> m_noteDocument;
    std::optional<RtfDocumentBuilder> m_noteBuilder;
    RtfContent* m_mainBuilder = nullptr;
    std::size_t m_noteDepth = 0; // groups open when the note began; 0 outside notes
    bool m_noteIsEndnote = false;
    bool m_noteHasMark = false;   // a \chftn mark stands right before the note
    bool m_markPending = false;   // a \chftn mark was read in the text since the last note
    QTextCharFormat m_markFormat; // the format of that mark
    Footnotes::Numbering m_footnoteNumbering = Footnotes::FootnoteDefault;
    Footnotes::Numbering m_endnoteNumbering = Footnotes::EndnoteDefault;
    int m_footnotes = 0; // numbered notes read so far
    int m_endnotes = 0;

    // The formats made so far, by their state: a document has few, used again and again.
    std::unordered_map<RtfCharState, QTextCharFormat, RtfCharStateHash> m_formatCache;
};
