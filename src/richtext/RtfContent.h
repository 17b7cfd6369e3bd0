#pragma once

#include "richtext/RtfReaderState.h"

#include <QString>
#include <QStringView>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextListFormat>

class RtfPicture;

// Where the RTF reader sends what it reads: text runs, paragraphs, lists, tables and pictures,
// in the order of the input. RtfDocumentBuilder puts them into a QTextDocument; RtfHtmlWriter
// writes them as HTML.
//
// Content comes with its table depth (\itap): 0 outside tables, 1 in a table, 2 in a table in a
// cell of that table, and so on. A paragraph's format comes when the paragraph ends (\par), as
// RTF gives paragraph properties for the paragraph that a \par closes.
class RtfContent {
public:
    virtual ~RtfContent() = default;

    // The row definition (\trowd ... \cellx) of the next row of a table at depth 1, or, when
    // `nested`, of the row of a table in a table that the next \nestrow ends.
    virtual RtfRowDefinition& rowDefinition(bool nested) = 0;

    // A run of text; `hidden` text (\v) is kept with the content but never shown.
    virtual void appendText(QStringView text, const QTextCharFormat& format, bool hidden,
                            int tableDepth) = 0;
    virtual void insertPicture(const RtfPicture& picture, int tableDepth) = 0;
    // A run that stays a run of its own, such as a note's mark; replaceLastRun() replaces it
    // while nothing has come after it.
    virtual void insertRun(const QString& text, const QTextCharFormat& format, int tableDepth) = 0;
    virtual bool replaceLastRun(const QString& text, const QTextCharFormat& format) = 0;

    // A list that a paragraph belongs to: paragraphs with the same key share one list. A key
    // that is `contiguous` only joins the list of the paragraph just before.
    struct ListMembership {
        QString key;
        QTextListFormat format;
        bool contiguous = false;
    };

    virtual void endParagraph(QTextBlockFormat format, const ListMembership* list,
                              int tableDepth) = 0;
    virtual bool paragraphHasContent() const = 0;
    // The paragraph being read (or the next one, after a \par) starts on a new page.
    virtual void breakPage() = 0;
    // \cell ends a cell at depth 1, \nestcell one at depth 2 or more; \row and \nestrow rows.
    virtual void endCell(int tableDepth, QTextBlockFormat format, const ListMembership* list) = 0;
    virtual void endRow(int tableDepth) = 0;

    // The end of the input: the last paragraph takes `format` unless a \par has ended it.
    virtual void finish(const QTextBlockFormat& format, const ListMembership* list) = 0;
};
