#pragma once

#include "richtext/RtfReaderState.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>

// The tables of an RTF document that formats refer to by number.
struct RtfFont {
    QString name;
    int codePage = 0; // 0: the document's code page
};

struct RtfDocumentTables {
    QHash<int, RtfFont> fonts; // by \fN
    QList<QColor> colors;      // \cfN: index N; an invalid colour is the automatic one
    QStringList links;         // hyperlink targets of fields, by RtfCharState::link
};

// The Qt formats for the reader's character and paragraph state.
QTextCharFormat rtfCharFormat(const RtfCharState& state, const RtfDocumentTables& tables);
QTextBlockFormat rtfBlockFormat(const RtfParaState& state, const RtfDocumentTables& tables);
