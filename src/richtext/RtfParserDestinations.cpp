// The RTF reader's destinations other than the document's text: the font table, pictures, the
// list tables and old-style numbering.

#include "richtext/RtfParser.h"

// Sets the innermost group's destination, so it ends when that group closes. It also empties the
// buffer that destination collects into, so no picture, field instruction, numbering or level text
// carries over from an earlier group of the same kind.
void RtfParser::enterDestination(RtfDestination destination)
{
    state().destination = destination;
    switch (destination) {
    case RtfDestination::Picture:
        m_picture = RtfPicture();
        break;
    case RtfDestination::FieldInstruction:
        m_fieldInstruction.clear();
        break;
    case RtfDestination::Numbering:
        // A new \pn group starts from default numbering and clears the continue flag that
        // numberingWord may have set for the previous one.
        m_numbering = RtfNumbering();
        m_numberingContinues = false;
        break;
    case RtfDestination::NumberingBefore:
        // The before and after texts clear only their own string, so the rest of m_numbering read
        // in the enclosing numbering group stays.
        m_numbering.before.clear();
        break;
    case RtfDestination::NumberingAfter:
        m_numbering.after.clear();
        break;
    case RtfDestination::ListLevelText:
        m_lists.levelText().clear();
        break;
    default:
        break;
    }
}

// A font-table word fills the entry being read. \fN first hands the previous entry to finishFont
// and then starts a new number. Charset and code-page words that follow set the code page of that
// pending entry.
void RtfParser::fontTableWord(const RtfControlWord& word, const RtfToken& token)
{
    switch (word.op) {
    case RtfOp::Font:
        finishFont();
        m_fontNumber = token.parameter;
        m_fontPending = true;
        break;
    case RtfOp::FontCharset:
        m_font.codePage = RtfCodePage::ofCharset(token.parameter);
        break;
    case RtfOp::FontCodePage:
        m_font.codePage = token.parameter;
        break;
    case RtfOp::Unicode:
    case RtfOp::Character:
        documentWord(word, token);
        break;
    default:
        break;
    }
}

void RtfParser::pictureWord(const RtfControlWord& word, const RtfToken& token)
{
    // Negative sizes become 0 for every dimension word below, e.g. a width of -5 gives width 0.
    // The kind word does not use this value.
    const int value = std::max(0, token.parameter);
    switch (word.op) {
    case RtfOp::PictureKind:
        // The kind keeps the word's text with its parameter appended, e.g. \wmetafile8 is recorded
        // as "wmetafile8".
        m_picture.setKind(RtfPictureKind(word.value),
                          QString::fromLatin1(token.text) +
                              (token.hasParameter ? QString::number(token.parameter) : QString()));
        break;
    case RtfOp::PictureWidth:
        m_picture.width = value;
        break;
    case RtfOp::PictureHeight:
        m_picture.height = value;
        break;
    case RtfOp::PictureGoalWidth:
        m_picture.goalWidth = value;
        break;
    case RtfOp::PictureGoalHeight:
        m_picture.goalHeight = value;
        break;
    case RtfOp::PictureScaleX:
        m_picture.scaleX = value;
        break;
    case RtfOp::PictureScaleY:
        m_picture.scaleY = value;
        break;
    default:
        break;
    }
}

void RtfParser::listTableWord(const RtfControlWord& word, const RtfToken& token)
{
    // The same \listid means the list's own id inside the list table and the referenced list
    // inside the override table. \ls is taken only in the override table.
    const bool overrides = state().destination == RtfDestination::ListOverrideTable;
    switch (word.op) {
    case RtfOp::List:
        m_lists.beginList();
        break;
    case RtfOp::ListLevelDefinition:
        m_lists.beginLevel();
        break;
    case RtfOp::ListId:
        if (overrides)
            m_lists.setOverrideListId(token.parameter);
        else
            m_lists.setListId(token.parameter);
        break;
    case RtfOp::LevelFormat:
        m_lists.setLevelFormat(token.parameter);
        break;
    case RtfOp::LevelStart:
        m_lists.setLevelStart(token.parameter);
        break;
    case RtfOp::ListOverrideDefinition:
        m_lists.beginOverride();
        break;
    case RtfOp::ListOverride:
        if (overrides)
            m_lists.setOverrideNumber(token.parameter);
        break;
    case RtfOp::Destination:
        // Only the level-text and skip sub-destinations are entered. Any other destination word
        // leaves the destination unchanged, so its content is read as list-table words.
        if (RtfDestination(word.value) == RtfDestination::ListLevelText)
            enterDestination(RtfDestination::ListLevelText);
        else if (RtfDestination(word.value) == RtfDestination::Skip)
            state().destination = RtfDestination::Skip;
        break;
    default:
        break;
    }
}

void RtfParser::numberingWord(const RtfControlWord& word, const RtfToken& token)
{
    switch (word.op) {
    case RtfOp::NumberingLevel:
        // Both flags are set on each level word, so the last one wins: a bullet word followed by a
        // continue word leaves bullet false.
        m_numbering.bullet = RtfNumberingLevel(word.value) == RtfNumberingLevel::Bullet;
        m_numberingContinues = RtfNumberingLevel(word.value) == RtfNumberingLevel::Continue;
        break;
    case RtfOp::NumberingStyle:
        m_numbering.style = word.value;
        break;
    case RtfOp::NumberingStart:
        m_numbering.start = token.parameter;
        break;
    case RtfOp::Destination:
        // Only the before and after texts are entered as destinations. Other destination words
        // change nothing, and a skip word drops the group.
        if (RtfDestination(word.value) == RtfDestination::NumberingBefore ||
            RtfDestination(word.value) == RtfDestination::NumberingAfter)
            enterDestination(RtfDestination(word.value));
        else if (RtfDestination(word.value) == RtfDestination::Skip)
            state().destination = RtfDestination::Skip;
        break;
    default:
        break;
    }
}
