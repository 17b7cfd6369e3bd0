#pragma once

#include <QByteArrayView>
#include <QTextCharFormat>

#include <span>
#include <string_view>

// What a control word does to the reader: the table in RtfControlWords.cpp maps each word the
// reader knows to one of these operations and a value; every other word is skipped.
enum class RtfOp : quint8 {
    // character formatting
    Plain,
    Bold,
    Italic,
    Strike,
    Protect,
    Hidden,
    Disabled,
    Capitals,
    Font,
    FontSize,
    Foreground,
    Background,
    Underline,
    VerticalPosition,
    // paragraph formatting
    Pard,
    Alignment,
    LeftIndent,
    RightIndent,
    FirstIndent,
    SpaceBefore,
    SpaceAfter,
    LineSpacing,
    LineMultiple,
    InTable,
    PageBreakBefore,
    ParagraphBackground,
    ListOverride,
    ListLevel,
    TabKind,
    TabPosition,
    // content
    Paragraph,
    Character,
    Page,
    Cell,
    Row,
    NestedCell,
    NestedRow,
    Unicode,
    UnicodeSkip,
    Binary,
    // document and tables of the header
    AnsiCodePage,
    DocumentCharset,
    DefaultFont,
    DefaultTab,
    FontCharset,
    FontCodePage,
    Red,
    Green,
    Blue,
    // destinations
    Destination,
    Field,
    FieldResult,
    UnicodeText,
    ShapePicture,
    // table rows
    RowDefaults,
    CellRight,
    CellBorder,
    CellBackground,
    CellMergeHorizontal,
    CellMergeVertical,
    RowGap,
    RowLeft,
    TableDepth,
    // pictures
    PictureKind,
    PictureWidth,
    PictureHeight,
    PictureGoalWidth,
    PictureGoalHeight,
    PictureScaleX,
    PictureScaleY,
    // list table
    List,
    ListLevelDefinition,
    ListId,
    LevelFormat,
    LevelStart,
    ListOverrideDefinition,
    // old-style numbering (\pn)
    NumberingLevel,
    NumberingStyle,
    NumberingStart,
    // footnotes and endnotes
    Footnote,
    NoteNumber,
    Endnote,
    NoteNumbering, // value: NoteNumberingWord
    NoteStart,     // value: 1 for endnotes
};

struct RtfControlWord {
    std::string_view name;
    RtfOp op;
    int value = 0;
};

const RtfControlWord* findControlWord(QByteArrayView name);

// Values of RtfOp::NoteNumbering: the Footnotes::NumberStyle, plus EndnoteWord for the endnote
// words (\aftnn...).
inline constexpr int EndnoteWord = 16;

// Kinds of pictures; the value of RtfOp::PictureKind.
enum class RtfPictureKind : quint8 { None, Png, Jpeg, Other };

// Values of RtfOp::NumberingLevel.
enum class RtfNumberingLevel : quint8 { Bullet, Body, Continue };

// The underline words of RTF and the Qt underline style that shows each. Index 0 is "no
// underline"; the first word of each style is the one the writer uses for it.
struct RtfUnderlineWord {
    std::string_view name;
    QTextCharFormat::UnderlineStyle style;
};
std::span<const RtfUnderlineWord> rtfUnderlineWords();
