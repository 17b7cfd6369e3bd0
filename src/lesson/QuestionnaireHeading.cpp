/*
 * Builds a questionnaire's heading from its header: the title and author converted to Unicode and,
 * only when the questionnaire has a special font, that font's name, which displays use it (by the
 * marks read from the title), and whether it is the Symbol or the Hebrew font.
 */
#include "lesson/QuestionnaireHeading.h"

#include "platform/Ansi.h"
#include "platform/SymbolFont.h"
#include "questionnaire/Questionnaire.h"

QuestionnaireHeading QuestionnaireHeading::Of(const TQuestionnaire& questionnaire)
{
    QuestionnaireHeading heading;
    heading.title = Ansi::toUnicode(questionnaire.Title());
    heading.author = Ansi::toUnicode(questionnaire.Author());
    // Without a special font the font fields keep their defaults, so fontName stays empty and
    // every flag, including the symbol-font helpers, is false.
    if (!questionnaire.HasSpecialFont())
        return heading;
    heading.fontName = Ansi::toUnicode(questionnaire.FontName());
    const TQuestionnaire::Marks marks = TQuestionnaire::TitleMarks(questionnaire.Title());
    heading.questionInFont = marks.question;
    heading.answersInFont = marks.answers;
    heading.symbolFont = SymbolFont::isSymbolFont(heading.fontName);
    heading.rightToLeft = heading.fontName == QLatin1String(TQuestionnaire::HebrewFontName);
    return heading;
}
