#pragma once

#include <QString>

class TQuestionnaire;

// What the test window shows of a questionnaire before its first question: title, author, and
// which displays take the questionnaire's special font (its header line 3 with the title marks).
struct QuestionnaireHeading {
    QString title;
    QString author;
    // The special font; empty when the questionnaire uses the normal font.
    QString fontName;
    bool questionInFont = false; // the question display, at size 16
    bool answersInFont = false;  // the answer displays, and the typed answer at size 16
    // The special font is "Symbol": the displays in it show Greek letters and signs.
    bool symbolFont = false;
    // The special font is "HebrewTH": the displays in it read from right to left.
    bool rightToLeft = false;

    bool questionInSymbolFont() const { return questionInFont && symbolFont; }
    bool answersInSymbolFont() const { return answersInFont && symbolFont; }

    static QuestionnaireHeading Of(const TQuestionnaire& questionnaire);
};
