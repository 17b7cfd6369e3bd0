/*
 * Reads RTF by pulling tokens and keeping a stack of group states that each "{" copies and each
 * "}" pops. Text is routed by the current group's destination: to the content builder, the font
 * and colour tables, the list table or the numbering text. Text bytes are buffered under one code
 * page and decoded only when the code page changes or a group, a Unicode character or a paragraph
 * end forces a flush. The builder is either its own one writing through a QTextCursor or a
 * caller's RtfContent, and finish() is called at most once, when the document's group closes or
 * the input runs out.
 */
#include "richtext/RtfParser.h"

#include "platform/SymbolFont.h"

#include <QTextDocument>

namespace {

// Destinations whose text bytes are decoded in the current code page as they come.
bool decodesText(RtfDestination destination)
{
    // Only these destinations pass text through the byte buffer as it comes; font-table text is
    // split at ";" in text() before it is buffered.
    switch (destination) {
    case RtfDestination::Text:
    case RtfDestination::FieldInstruction:
    case RtfDestination::NumberingBefore:
    case RtfDestination::NumberingAfter:
        return true;
    default:
        return false;
    }
}

} // namespace

RtfParser::RtfParser(QByteArrayView rtf, const QTextCursor& cursor)
    : m_tokens(rtf)
    , m_documentBuilder(std::in_place, cursor)
    , m_builder(&*m_documentBuilder)
{
    m_groups.reserve(64);
    // While this base state is the only one on the stack, run() ignores every token except "{" and
    // the end, and closeGroup never pops it.
    m_groups.emplace_back(); // outside every group
}

RtfParser::RtfParser(QByteArrayView rtf, RtfContent& content) : m_tokens(rtf), m_builder(&content)
{
    m_groups.reserve(64);
    m_groups.emplace_back(); // outside every group
}

void RtfParser::run()
{
    while (!m_done) {
        const RtfToken token = m_tokens.next();
        if (m_groups.size() == 1 && token.kind != RtfToken::GroupOpen &&
            token.kind != RtfToken::End)
            continue; // nothing outside the document's group is part of it
        switch (token.kind) {
        case RtfToken::End:
            m_done = true;
            break;
        case RtfToken::GroupOpen:
            openGroup();
            break;
        case RtfToken::GroupClose:
            closeGroup();
            break;
        case RtfToken::ControlWord:
            controlWord(token);
            break;
        case RtfToken::ControlSymbol:
            controlSymbol(token.symbol);
            break;
        case RtfToken::HexByte:
            hexByte(token.symbol);
            break;
        case RtfToken::Text:
            text(token.text);
            break;
        }
    }
    if (m_groups.size() > 1) {
        // A truncated input: what was read so far is the document.
        if (inNote())
            endNote();
        // Pending bytes are delivered before finish so that the last text lands in the final
        // paragraph.
        flushBytes();
        const auto list = listMembership(state().para);
        m_builder->finish(rtfBlockFormat(state().para, m_tables), list ? &*list : nullptr);
    }
}

void RtfParser::openGroup()
{
    // Groups beyond MaxDepth are only counted in m_excessDepth; every token inside them is ignored
    // until the matching "}" brings the count back to zero.
    if (m_excessDepth > 0 || m_groups.size() > MaxDepth) {
        ++m_excessDepth;
        return;
    }
    // The bytes read so far belong to the outer group's code page and destination, so they are
    // decoded before the new group can change either.
    flushBytes();
    m_skipCount = 0;
    m_ignorableNext = false;
    // The new group starts as a copy of its parent's state, so any formatting set inside it is
    // undone when it is popped.
    m_groups.push_back(m_groups.back());
}

void RtfParser::closeGroup()
{
    if (m_excessDepth > 0) {
        --m_excessDepth;
        return;
    }
    if (m_groups.size() == 1)
        return; // a "}" too many
    flushBytes();
    m_skipCount = 0;
    m_ignorableNext = false;
    // The note ends when the stack is back to the size that m_noteDepth holds.
    if (m_groups.size() == m_noteDepth)
        endNote();
    // A font whose name had no closing ";" is stored when its group closes.
    if (state().destination == RtfDestination::FontTable)
        finishFont();
    if (m_groups.size() == 2) {
        // The document's group ends; anything after it is not part of the document.
        const auto list = listMembership(state().para);
        // The paragraph that is still open takes the outer group's paragraph state, and popping
        // leaves only the base state.
        m_builder->finish(rtfBlockFormat(state().para, m_tables), list ? &*list : nullptr);
        m_groups.pop_back();
        m_done = true;
        return;
    }
    // The popped state is kept so that endDestination can see what the group was. It runs only
    // when the destination differs from the parent's, so a nested group in the same destination
    // ends nothing.
    const RtfGroupState ended = std::move(m_groups.back());
    m_groups.pop_back();
    if (ended.destination != state().destination)
        endDestination(ended);
}

void RtfParser::endDestination(const RtfGroupState& ended)
{
    switch (ended.destination) {
    case RtfDestination::FontTable:
    case RtfDestination::ColorTable:
        // The cached character formats were built from the old tables and could name fonts or
        // colours that have since changed.
        m_formatCache.clear();
        break;
    case RtfDestination::Picture:
        // A picture is inserted only when the group it returns to is body text.
        if (state().destination == RtfDestination::Text)
            m_builder->insertPicture(m_picture, state().para.tableDepth);
        break;
    case RtfDestination::ListTable:
        // The table's last \list has no following \list to close it, so the end of the table does.
        m_lists.endList();
        break;
    case RtfDestination::Numbering:
        // {\*\pn ...} numbers the paragraph it stands in.
        state().para.numbering = m_numbering;
        // While m_numberingContinues is set, the \pn settings are kept but the paragraph is not
        // made a numbered item.
        state().para.numbering.active = !m_numberingContinues;
        break;
    default:
        break;
    }
}

void RtfParser::controlSymbol(char symbol)
{
    if (m_excessDepth > 0)
        return;
    // \* marks only what follows it; any other symbol, text or hex byte clears it.
    if (symbol == '*') {
        m_ignorableNext = true;
        return;
    }
    m_ignorableNext = false;
    switch (symbol) {
    case '\\':
    case '{':
    case '}':
        // Escaped backslashes and braces are literal bytes and go through the same decoding as
        // plain text.
        text(QByteArrayView(&symbol, 1));
        break;
    case '~':
        // These symbols are Unicode characters rather than bytes, so no code page applies to them.
        appendCharacter(0x00A0);
        break;
    case '-':
        appendCharacter(0x00AD);
        break;
    case '_':
        appendCharacter(0x2011);
        break;
    case '\n':
        // A backslash before a newline acts as \par, but only in body text.
        if (state().destination == RtfDestination::Text)
            endParagraph();
        break;
    default:
        break;
    }
}

void RtfParser::text(QByteArrayView bytes)
{
    if (m_excessDepth > 0)
        return;
    m_ignorableNext = false;
    if (m_skipCount > 0) {
        const qsizetype skipped = std::min<qsizetype>(m_skipCount, bytes.size());
        bytes = bytes.sliced(skipped);
        m_skipCount -= int(skipped);
    }
    if (bytes.isEmpty())
        return;
    if (decodesText(state().destination)) {
        bufferBytes(bytes);
        return;
    }
    switch (state().destination) {
    case RtfDestination::Picture:
        m_picture.appendHex(bytes);
        break;
    case RtfDestination::ColorTable:
        for (const char c : bytes) {
            // The colour's components come from control words, and each ";" closes one entry.
            if (c == ';')
                finishColor();
        }
        break;
    case RtfDestination::FontTable:
        // Each font's name ends with ";".
        while (!bytes.isEmpty()) {
            // One token may hold several font names, or a name may run across tokens. Each ";"
            // completes one font, so "Arial;Times" stores Arial and leaves Times in the buffer.
            const qsizetype end = bytes.indexOf(';');
            bufferBytes(end < 0 ? bytes : bytes.first(end));
            if (end < 0)
                break;
            flushBytes();
            finishFont();
            bytes = bytes.sliced(end + 1);
        }
        break;
    case RtfDestination::ListLevelText:
        // Level-text bytes are kept one character per byte, so the length and the placeholders
        // stay as read.
        m_lists.levelText().append(QString::fromLatin1(bytes));
        break;
    default:
        break;
    }
}

void RtfParser::hexByte(char byte)
{
    if (m_excessDepth > 0)
        return;
    m_ignorableNext = false;
    if (m_skipCount > 0) {
        --m_skipCount;
        return;
    }
    // A hexadecimal ";" in a font name is part of the name, not its end.
    const RtfDestination destination = state().destination;
    if (decodesText(destination) || destination == RtfDestination::FontTable)
        bufferBytes(QByteArrayView(&byte, 1));
    else if (destination == RtfDestination::ListLevelText)
        m_lists.levelText().append(QChar(static_cast<unsigned char>(byte)));
}

int RtfParser::codePage() const
{
    // In the font table, the code page of the font being defined applies to its name, except for a
    // symbol font, whose name uses m_codePage.
    if (m_groups.back().destination == RtfDestination::FontTable) {
        // A font's name is in its own character set, except that a symbol font's name is not
        // written in symbols.
        const bool own = m_font.codePage != 0 && m_font.codePage != RtfCodePage::Symbol;
        return own ? m_font.codePage : m_codePage;
    }
    const auto font = m_tables.fonts.constFind(m_groups.back().chars.font);
    // Elsewhere, the current font's code page is used when it has one; a code page of 0 or an
    // unknown font number falls back to m_codePage.
    return font != m_tables.fonts.cend() && font->codePage ? font->codePage : m_codePage;
}

void RtfParser::bufferBytes(QByteArrayView bytes)
{
    const int page = codePage();
    // Bytes of different code pages are never decoded together: on a switch, what is buffered
    // under the old code page is flushed first.
    if (page != m_bytesCodePage)
        flushBytes();
    m_bytesCodePage = page;
    m_bytes.append(bytes);
}

void RtfParser::flushBytes()
{
    if (m_bytes.isEmpty())
        return;
    // m_decoded is reused across flushes and is cleared before each decode.
    m_decoded.truncate(0);
    m_decoder.append(m_bytes, m_bytesCodePage, m_decoded);
    m_bytes.truncate(0);
    deliver(m_decoded);
}

void RtfParser::deliver(QStringView text)
{
    RtfGroupState& current = state();
    switch (current.destination) {
    case RtfDestination::Text:
        m_builder->appendText(text, charFormat(), current.chars.hidden, current.para.tableDepth);
        break;
    case RtfDestination::FieldInstruction:
        m_fieldInstruction.append(text);
        break;
    case RtfDestination::NumberingBefore:
        m_numbering.before.append(text);
        break;
    case RtfDestination::NumberingAfter:
        m_numbering.after.append(text);
        break;
    case RtfDestination::FontTable:
        m_font.name.append(text);
        break;
    case RtfDestination::ListLevelText:
        m_lists.levelText().append(text);
        break;
    default:
        break;
    }
}

void RtfParser::appendCharacter(char32_t character)
{
    // Buffered bytes come before this character in the text, so they are delivered first.
    flushBytes();
    if (m_skipCount > 0) {
        --m_skipCount;
        return;
    }
    if (state().destination == RtfDestination::ListLevelText) {
        m_lists.levelText().append(QChar(char16_t(character)));
        return;
    }
    // A character beyond U+FFFF is split into a UTF-16 surrogate pair: U+1F600 becomes D83D DE00.
    if (character > 0xFFFF) {
        const char16_t pair[] = {QChar::highSurrogate(character), QChar::lowSurrogate(character)};
        deliver(QStringView(pair, 2));
    } else if (!RtfCodePage::isReserved(char16_t(character))) {
        const char16_t single = char16_t(character);
        deliver(QStringView(&single, 1));
    }
}

void RtfParser::endParagraph()
{
    // The text buffered so far belongs to this paragraph, not to the next one.
    flushBytes();
    const RtfParaState& para = state().para;
    const auto list = listMembership(para);
    m_builder->endParagraph(rtfBlockFormat(para, m_tables), list ? &*list : nullptr,
                            para.tableDepth);
}

void RtfParser::finishFont()
{
    if (!m_fontPending)
        return;
    // The name is trimmed because any spaces before the ";" are part of the bytes read.
    m_font.name = m_font.name.trimmed();
    // A font with code page 0 whose name is a known symbol font gets the symbol code page.
    if (m_font.codePage == 0 && SymbolFont::isSymbolFont(m_font.name))
        m_font.codePage = RtfCodePage::Symbol;
    m_tables.fonts.insert(m_fontNumber, m_font);
    m_font = RtfFont();
    m_fontPending = false;
}

void RtfParser::finishColor()
{
    // Colour indexes follow the order of the entries. An entry without components is stored as an
    // invalid QColor, so the later indexes stay in place.
    m_tables.colors.append(m_colorGiven ? QColor(m_color[0], m_color[1], m_color[2]) : QColor());
    m_color = {};
    m_colorGiven = false;
}

const QTextCharFormat& RtfParser::charFormat()
{
    const RtfCharState& chars = state().chars;
    // Formats are cached by the whole character state, so text that returns to an earlier state
    // reuses its QTextCharFormat.
    if (const auto found = m_formatCache.find(chars); found != m_formatCache.end())
        return found->second;
    // Input that changes its formats all the time does not make the cache grow without end.
    if (m_formatCache.size() >= MaxCachedFormats)
        m_formatCache.clear();
    return m_formatCache.emplace(chars, rtfCharFormat(chars, m_tables)).first->second;
}

std::optional<RtfContent::ListMembership> RtfParser::listMembership(const RtfParaState& para) const
{
    // A \ls list found in the list table takes precedence over \pn numbering; its key names the
    // list and the level, so \ls3 at level 1 gives "ls3.1".
    if (para.listOverride != 0) {
        if (const auto format = m_lists.format(para.listOverride, para.listLevel))
            return RtfContent::ListMembership{
                QStringLiteral("ls%1.%2").arg(para.listOverride).arg(para.listLevel), *format,
                false};
    }
    if (!para.numbering.active)
        return std::nullopt;
    const RtfNumbering& numbering = para.numbering;
    // \pn numbering has no list id, so the key is built from every setting: all bullets share
    // "pn-bullet", and start 1 with "(" before and ")" after gives "pn", the style, then ".1.(.)".
    const QString key = numbering.bullet ? QStringLiteral("pn-bullet")
                                         : QStringLiteral("pn%1.%2.%3.%4")
                                               .arg(numbering.style)
                                               .arg(numbering.start)
                                               .arg(numbering.before, numbering.after);
    return RtfContent::ListMembership{key, RtfListTable::numberingFormat(numbering), true};
}
