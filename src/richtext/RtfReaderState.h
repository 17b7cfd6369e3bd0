#pragma once

// The state that the RTF reader keeps for each group: RTF scopes character and paragraph
// properties by groups, so `{` copies the state and `}` returns to the copy before it. The
// structures are plain values, cheap to copy; text-valued parts are implicitly shared Qt types.

#include <QColor>
#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QTextListFormat>
#include <QTextOption>

// Where the text of a group goes.
enum class RtfDestination : quint8 {
    Text,            // the document
    Skip,            // nowhere: an unknown or uninteresting destination
    UnicodeReplaced, // \upr: its ANSI part is skipped, its \ud part is text
    FontTable,
    ColorTable,
    Picture,
    FieldInstruction,
    ListTable,
    ListLevelText,
    ListOverrideTable,
    NestedRow,       // {\*\nesttableprops ...}: the definition of a row of a table in a table
    Numbering,       // \pn
    NumberingBefore, // \pntxtb
    NumberingAfter,  // \pntxta
};

enum class RtfVerticalPosition : quint8 { Normal, Superscript, Subscript };
enum class RtfCapitals : quint8 { Normal, All, Small };

struct RtfCharState {
    int font = 0;        // RTF font number; without \deff, font 0 is the default
    int halfPoints = 24; // \fs
    int foreground = 0;  // colour table index; 0 is the automatic colour
    int background = 0;
    int link = -1;        // index of the hyperlink target of a field result
    quint8 underline = 0; // index into the reader's underline words, 0 for none
    RtfVerticalPosition vertical = RtfVerticalPosition::Normal;
    RtfCapitals capitals = RtfCapitals::Normal;
    bool bold = false;
    bool italic = false;
    bool strike = false;
    bool protect = false;
    bool hidden = false;
    bool disabled = false;

    bool operator==(const RtfCharState&) const = default;
};

struct RtfCharStateHash {
    std::size_t operator()(const RtfCharState& state) const
    {
        const std::size_t flags =
            std::size_t(state.underline) | std::size_t(state.vertical) << 8 |
            std::size_t(state.capitals) << 10 | std::size_t(state.bold) << 12 |
            std::size_t(state.italic) << 13 | std::size_t(state.strike) << 14 |
            std::size_t(state.protect) << 15 | std::size_t(state.hidden) << 16 |
            std::size_t(state.disabled) << 17;
        return qHashMulti(0, state.font, state.halfPoints, state.foreground, state.background,
                          state.link, flags);
    }
};

// Old-style paragraph numbering (\pn), as word processors of the Windows 95 era write it.
struct RtfNumbering {
    bool active = false;
    bool bullet = false;
    int style = QTextListFormat::ListDecimal;
    int start = 1;
    QString before; // \pntxtb
    QString after;  // \pntxta
};

struct RtfParaState {
    int alignment = 0;         // 0 left, 1 right, 2 centre, 3 justified
    int left = 0;              // \li, twips
    int right = 0;             // \ri
    int first = 0;             // \fi, relative to \li
    int before = 0;            // \sb
    int after = 0;             // \sa
    int lineSpacing = 0;       // \sl: > 0 at least, < 0 exactly, 0 single
    bool lineMultiple = false; // \slmult1: \sl is a multiple of single spacing (240 = 1)
    int tableDepth = 0;        // \intbl, \itap: 1 in a table, 2 in a table in a table, ...
    bool pageBreakBefore = false;
    int background = 0;   // \cbpat
    int listOverride = 0; // \ls
    int listLevel = 0;    // \ilvl
    int nextTabKind = 0;  // 0 left, 1 right, 2 centre, 3 decimal: for the next \tx
    QList<QTextOption::Tab> tabs;
    RtfNumbering numbering;
};

struct RtfGroupState {
    RtfDestination destination = RtfDestination::Text;
    int unicodeSkip = 1; // \uc
    RtfCharState chars;
    RtfParaState para;
};

// A row of a table as \trowd ... \cellx define it.
enum class RtfCellMerge : quint8 {
    None,
    First,     // \clmgf, \clvmgf: the first of the cells that make one
    Continued, // \clmrg, \clvmrg: a cell merged into the one before or above it
};

struct RtfCellDefinition {
    int right = 0; // \cellx: right edge, twips
    bool border = false;
    RtfCellMerge horizontalMerge = RtfCellMerge::None;
    RtfCellMerge verticalMerge = RtfCellMerge::None;
    QColor background;
};

struct RtfRowDefinition {
    QList<RtfCellDefinition> cells;
    int left = 0; // \trleft: left edge of the first cell, twips
    int gap = 0;  // \trgaph: half the space between cells, twips
};
