/*
 * Tests TextTable and InterfaceTexts. TextTable maps each text key to a line of a language file
 * and to built-in English and German texts. InterfaceTexts resolves a key in whichever built-in
 * column or language file was applied last. The table is parsed from three tab-separated text
 * sources, and malformed rows are reported as errors. A parameterized test follows sample keys
 * through English, German and a file whose lines read their own numbers.
 */
#include "languages/InterfaceTexts.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

using Column = TextTable::Column;

// A language file whose every text line reads "L<number>".
QStringList numberedLanguageFile()
{
    QStringList lines;
    // Index 0 stands for the header line, so line n reads "Ln".
    for (int line = 0; line < TextTable::LineCount; ++line)
        lines.append(QStringLiteral("L%1").arg(line));
    return lines;
}

TEST(TextTable, EveryTextLineHasOneRow)
{
    const TextTable& table = TextTable::builtIn();
    // These lines have no key. Every other line has a key that no other line repeats, except lines
    // marked reserved.
    const QSet<int> free = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 16, 17, 175, 176, 177};
    QSet<QString> keys;
    for (int line = 0; line < TextTable::LineCount; ++line) {
        const QString key = table.keyOfLine(line);
        EXPECT_EQ(key.isEmpty(), free.contains(line)) << line;
        if (key.isEmpty() || key == QLatin1String("reserved"))
            continue;
        EXPECT_FALSE(keys.contains(key)) << key.toStdString();
        keys.insert(key);
        EXPECT_EQ(table.lineOf(key), line);
    }
    for (int slot = 3; slot <= TextTable::SlotCount; ++slot)
        EXPECT_EQ(table.keyOfLine(slot + 175), TextTable::slotKey(slot)) << slot;
    EXPECT_EQ(table.lineOf(QStringLiteral("slot:1")), 12);
    for (int index = 0; index < TextTable::ComposerTextCount; ++index)
        EXPECT_GE(table.lineOf(TextTable::composerKey(index)), 144) << index;
}

TEST(TextTable, MalformedRowsAreReported)
{
    QStringList errors;
    const TextTable table = TextTable::parse(
        QStringLiteral("12\tslot:1\ta\tb\n300\tslot:9\ta\tb\n12\tslot:2\ta\tb\nx\ty\n"),
        QStringLiteral("# comment\nk\te\tg\n"), QStringLiteral("k2\n"), &errors);
    // Line 300, line 12 twice, the row "x y", and the two rows with too few fields.
    EXPECT_EQ(errors.size(), 5);
    EXPECT_EQ(table.lineOf(QStringLiteral("slot:1")), 12);
    EXPECT_EQ(table.lineOf(QStringLiteral("slot:2")), -1);
    EXPECT_EQ(table.builtInOnly(QStringLiteral("k")), nullptr);
}

struct Resolved {
    const char* key;
    const char* english;
    const char* german;
    const char* languageFile; // with numberedLanguageFile()
};

class TextResolution : public testing::TestWithParam<Resolved> {};

// Names each parameter by its key in test output.
void PrintTo(const Resolved& c, std::ostream* out)
{
    *out << c.key;
}

TEST_P(TextResolution, InEachLanguage)
{
    const Resolved& c = GetParam();
    InterfaceTexts texts;
    const QString key = QLatin1String(c.key);
    // Each apply replaces the texts in force; the numbered file shows which line each key reads.
    texts.applyBuiltIn(Column::English);
    EXPECT_EQ(texts.text(key), QString::fromUtf8(c.english));
    texts.applyBuiltIn(Column::German);
    EXPECT_EQ(texts.text(key), QString::fromUtf8(c.german));
    texts.applyLanguageFile(numberedLanguageFile());
    EXPECT_EQ(texts.text(key), QString::fromUtf8(c.languageFile));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TextResolution,
    testing::Values(
        Resolved{"slot:37", "This is no valid questionnaire!",
                 "Dies ist kein gültiges Questionnaire!", "L212"},
        Resolved{"slot:1", "TavoEn.hlp", "TavoDe.hlp", "L12"},
        Resolved{"slot:2", "ReadMeEn.rtf", "ReadMeDe.rtf", "ReadMeEn.rtf"},
        Resolved{"slot:111", "Could not find the file:\r\n",
                 "Konnte folgende Datei nicht finden:\r\n", "L286"},
        Resolved{"spell:6", "&Add", "&Hinzufügen", "L24"},
        Resolved{"spell:7", "Ca&ncel", "&Abbrechen", "L196"},
        Resolved{"spell:8", "&Undo Edit", "&Rückgängig", "L26"},
        Resolved{"composer:4", "Spell check for the whole tavo.",
                 "Rechtschreibeprüfung für das ganze Tavo.", "L160"},
        Resolved{"TTavoForm.RxSpinEdit3.hint", "Time limit in Min", "Zeitlimite in Min", "L25"},
        Resolved{"TTavoForm.Tavobeginnen.hint", "Start a Tavo", "Ein Tavo starten", "L45"},
        Resolved{"TTavoForm.ToolButton1.hint", "Start a Tavo", "Ein Tavo starten", "L45"},
        Resolved{"TTavoForm.EExit.caption", "&Exit", "&Schliessen", "L252"},
        Resolved{"TTavoForm.Hilfe.caption", "&Help", "&Hilfe", "L57"},
        Resolved{"TTavoForm.Help1.caption", "&Help", "&Hilfe", "L57"},
        Resolved{"TTavoForm.RList1.hint", "Results table", "Rangliste", "L179"},
        Resolved{"TTavoForm.Timelimit1.caption", "Time limit", "Zeitlimite", "L291"},
        Resolved{"TTavoForm.Auswahl.caption", "Choice", "Auswahl", "L44"},
        Resolved{"TTavoForm.Noexpl1.hint", "No more questions\"Would you like to know more?\"",
                 "Keine Fragen mehr: \"Möchten Sie noch mehr dazu wissen?\"", "L174L266\""},
        Resolved{"TTavoForm.English.caption", "&English", "&English", "&English"},
        Resolved{"TScoreForm.OK.hint", "Close", "Schliessen", "L68"},
        Resolved{"TZoomForm.ToolButton1.hint", "Undo", "Rückgängig", "L94"},
        Resolved{"TRichTextForm.UndoBtn.hint", "Undo", "Rückgängig", "L94"},
        Resolved{"TRichTextForm.EditUndoItem.caption", "&Undo", "&Rückgängig", "L94"},
        Resolved{"TRichTextForm.PrintBtn.hint", "Print", "Drucken", "L49"},
        Resolved{"TPageSetupForm.Label4.caption", "Left", "Links", "L185"},
        Resolved{"TPasswordForm.hint", "|If you forgot your password, press F1",
                 "|Wenn Sie Ihr Passwort vergessen haben, drücken Sie F1", "L80"},
        Resolved{"no such key", "", "", ""}));

TEST(InterfaceTexts, WindowTextsSplitControlAndProperty)
{
    const InterfaceTexts texts;
    bool foundForm = false;
    bool foundColumn = false;
    // Each window text splits its key into control and property; the form's own caption has an
    // empty control.
    for (const InterfaceTexts::WindowText& text : texts.windowTexts(QStringLiteral("TScoreForm"))) {
        foundForm |= text.control.isEmpty() && text.property == QLatin1String("caption") &&
                     text.text == QLatin1String("Results table");
        foundColumn |= text.control == QLatin1String("DBGrid1") &&
                       text.property == QLatin1String("column2") &&
                       text.text == QLatin1String("% correct");
    }
    EXPECT_TRUE(foundForm);
    EXPECT_TRUE(foundColumn);
}

TEST(InterfaceTexts, CopiesInACircleEndWithoutText)
{
    // Each key copies the other, so resolving must stop and yield an empty text.
    const TextTable table =
        TextTable::parse(QString(), QString(),
                         QStringLiteral("A.x.caption\tB.x.caption\nB.x.caption\tA.x.caption\n"));
    const InterfaceTexts texts(table);
    EXPECT_EQ(texts.text(QStringLiteral("A.x.caption")), QString());
}

} // namespace
