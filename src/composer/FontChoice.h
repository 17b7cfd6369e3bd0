#pragma once

#include "questionnaire/Questionnaire.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The composer's four font buttons and where the chosen font goes: the title marks decide whether
// the question field, the four answer fields or both show it; every other field keeps the normal
// font. The choice also names the font in the document's font line.
namespace FontChoice {

enum class Button { Normal, Greek, Hebrew, Own };

// The font of one field: its name, and whether it reads from right to left.
struct FieldFont {
    QString name = QString::fromLatin1(TQuestionnaire::NormalFontName);
    bool rightToLeft = false;

    bool isNormal() const { return name == QLatin1String(TQuestionnaire::NormalFontName); }
    bool operator==(const FieldFont&) const = default;
};

struct Fonts {
    FieldFont question;
    FieldFont answers;
    // The name written to the document's font line.
    QString fontLine;

    bool operator==(const Fonts&) const = default;
};

// The fonts of the question and answer fields for the pressed button, the own font's name and
// the title marks.
Fonts fontsFor(Button button, const QString& ownFont, TQuestionnaire::Marks marks);

// The button that a document's font line stands for: the normal, Greek and Hebrew fonts by their
// names, any other name the own font.
Button buttonFor(const QString& fontLine);

// The font families of `installed` (as the font database names them, "C059 [UKWN]" for a family
// that several foundries make) by their family names alone, each once, in alphabetical order.
QStringList familyNames(const QStringList& installed);

} // namespace FontChoice
