/*
 * Checks that RecordProblems::describe turns a RecordError into the text a user sees. Text made
 * with inSystemWords is shown as it came. Text made with described is looked up by key in the
 * interface texts of the chosen language and gets its arguments filled in. A detail is added after
 * the program's words, separated by a space.
 */
#include "record/RecordProblems.h"

#include "languages/InterfaceTexts.h"

#include <gtest/gtest.h>

namespace {

TEST(RecordProblems, TheProgramsWordsComeInTheInterfaceLanguageAndTheSystemsAsTheyCame)
{
    // Text key shared by the English and German in-use cases.
    const QString key = QStringLiteral("TTrainingRecord.LessonInUseBy.message");
    struct Case {
        const char* name;
        TextTable::Column column;
        RecordError error;
        QString shown;
    };
    // The argument "100%2" must stay literal, not be filled in again with the second argument.
    const Case cases[] = {
        {"the system's words alone", TextTable::Column::German,
         RecordError::inSystemWords(RecordError::Kind::Locked,
                                    QStringLiteral("database is locked")),
         QStringLiteral("database is locked")},
        {"every argument in its place", TextTable::Column::English,
         RecordError::described(RecordError::Kind::InUse, key,
                                {QStringLiteral("7"), QStringLiteral("4711"),
                                 QStringLiteral("tavo"), QStringLiteral("pc-12")}),
         QStringLiteral("The lesson 7 is run by another window (process 4711, tavo on pc-12).")},
        {"in German", TextTable::Column::German,
         RecordError::described(RecordError::Kind::InUse, key,
                                {QStringLiteral("7"), QStringLiteral("4711"),
                                 QStringLiteral("tavo"), QStringLiteral("pc-12")}),
         QStringLiteral("Die Lektion 7 läuft in einem anderen Fenster (Prozess 4711, tavo auf "
                        "pc-12).")},
        {"a path that holds a marker stays as it is", TextTable::Column::English,
         RecordError::described(RecordError::Kind::ReadOnly,
                                QStringLiteral("TTrainingRecord.ReadOnly.message"),
                                {QStringLiteral("/school/100%2 sure/Dat.DB")}),
         QStringLiteral("/school/100%2 sure/Dat.DB is read-only.")},
        {"the program's words, then the system's", TextTable::Column::English,
         [] {
             // A described error carries the program's words; setting detail appends the system's
             // words after a space.
             RecordError error = RecordError::described(
                 RecordError::Kind::CannotOpen, QStringLiteral("TTrainingRecord.NoFolder.message"),
                 {QStringLiteral("/school/Score")});
             error.detail = QStringLiteral("Permission denied");
             return error;
         }(),
         QStringLiteral("There is no folder /school/Score. Permission denied")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets new interface texts loaded with the built-in column for its language.
        InterfaceTexts texts;
        texts.applyBuiltIn(c.column);
        EXPECT_EQ(RecordProblems::describe(c.error, texts), c.shown);
    }
}

} // namespace
