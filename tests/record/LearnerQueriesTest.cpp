/*
 * Tests the learner and ranking queries of the training record through RecordFixture, which
 * supplies record and the learner and scoredLesson helpers. A learner is an exact pair of
 * questionnaire file and name, and each new pair receives its own NameNr. The tests check which
 * spellings count as the same pair and the three list orders. They also check the list of files
 * and the ranking of scored lessons of one file.
 */
#include "RecordFixture.h"

#include <gtest/gtest.h>

namespace {

using LearnerQueriesTest = RecordFixture;

TEST_F(LearnerQueriesTest, EachExactPairOfFileAndNameIsOneEntry)
{
    // Fifty characters: in these cases longer names are cut to this length before they are stored
    // and compared.
    const QString longName = QStringLiteral("A").repeated(50);
    struct Case {
        const char* file;
        QString name;
        bool isNew;
        QString stored;
    };
    // Case and a trailing blank each make a new learner; 'Ł' is stored as '?' while 'ü' is kept,
    // so the name written with '?' afterwards finds that same learner.
    const Case cases[] = {
        {"Geography.tve", QStringLiteral("Anna"), true, QStringLiteral("Anna")},
        {"Geography.tve", QStringLiteral("Anna"), false, QStringLiteral("Anna")},
        {"Geography.tve", QStringLiteral("anna"), true, QStringLiteral("anna")},
        {"Geography.tve", QStringLiteral("Anna "), true, QStringLiteral("Anna ")},
        {"History.tve", QStringLiteral("Anna"), true, QStringLiteral("Anna")},
        {"geography.tve", QStringLiteral("Anna"), true, QStringLiteral("Anna")},
        {"Geography.tve", longName + QStringLiteral("xyz"), true, longName},
        {"Geography.tve", longName + QStringLiteral("other"), false, longName},
        {"Geography.tve", QStringLiteral("Jürgen Łukasz"), true, QStringLiteral("Jürgen ?ukasz")},
        {"Geography.tve", QStringLiteral("Jürgen ?ukasz"), false, QStringLiteral("Jürgen ?ukasz")},
    };
    // Maps each stored pair to the NameNr it got when new; every repeat lookup must return that
    // same key.
    QHash<QString, int> keys;
    for (const Case& c : cases) {
        const QString file = QString::fromLatin1(c.file);
        SCOPED_TRACE(QString(file + QStringLiteral(" / ") + c.name).toStdString());
        const auto found = record->FindOrAddLearner(file, c.name);
        ASSERT_TRUE(found.ok());
        EXPECT_EQ(found->isNew, c.isNew);
        const QString pair = file + QLatin1Char('|') + c.stored;
        if (c.isNew)
            keys.insert(pair, found->NameNr);
        EXPECT_EQ(found->NameNr, keys.value(pair));
    }
    QStringList stored;
    const auto learners = record->ListLearners(LearnerOrder::NameNr);
    ASSERT_TRUE(learners.ok());
    for (const LearnerEntry& entry : *learners)
        stored << entry.Datei + QLatin1Char('|') + entry.Name;
    // The stored list holds exactly the new pairs, so truncated and replaced names made no extra
    // entries.
    EXPECT_EQ(stored.size(), keys.size());
    for (const QString& pair : stored)
        EXPECT_TRUE(keys.contains(pair)) << pair.toStdString();
}

TEST_F(LearnerQueriesTest, ListsLearnersAndFilesInTheirOrder)
{
    // The NameNr order lists these four in the order they are created here.
    const int b = learner(QStringLiteral("Bert"), QStringLiteral("b.tve"));
    const int a = learner(QStringLiteral("Anna"), QStringLiteral("c.tve"));
    const int c = learner(QStringLiteral("Carl"), QStringLiteral("a.tve"));
    const int a2 = learner(QStringLiteral("Anna"), QStringLiteral("a.tve"));
    const auto keys = [&](LearnerOrder order) {
        QList<int> listed;
        const auto learners = record->ListLearners(order);
        for (const LearnerEntry& entry : *learners)
            listed << entry.NameNr;
        return listed;
    };
    // Ties keep NameNr order: Anna with a precedes Anna with a2, and for a.tve Carl (c) precedes
    // Anna (a2), so ties are not broken by the other column.
    EXPECT_EQ(keys(LearnerOrder::Name), (QList<int>{a, a2, b, c}));
    EXPECT_EQ(keys(LearnerOrder::Datei), (QList<int>{c, a2, b, a}));
    EXPECT_EQ(keys(LearnerOrder::NameNr), (QList<int>{b, a, c, a2}));
    // Each file appears once and in name order, although a.tve has two learners.
    EXPECT_EQ(
        *record->ListQuestionnaireFiles(),
        (QStringList{QStringLiteral("a.tve"), QStringLiteral("b.tve"), QStringLiteral("c.tve")}));
}

TEST_F(LearnerQueriesTest, RanksScoredLessonsOfOneFile)
{
    const QString file = QStringLiteral("Quiz.tve");
    // Ranking goes by score first, then by shorter Zeit: Fast Jürg beats Slow at equal score.
    scoredLesson(QStringLiteral("Slow"), file, 90, 100);
    scoredLesson(QStringLiteral("Fast Jürg"), file, 90, 80);
    scoredLesson(QStringLiteral("Best"), file, 95, 3725);
    scoredLesson(QStringLiteral("TwinA"), file, 50, 60);
    scoredLesson(QStringLiteral("TwinB"), file, 50, 60);
    // The zero score, the other file, the file name in other case and the lesson that was only
    // started are all left out.
    scoredLesson(QStringLiteral("Zero"), file, 0, 10);
    scoredLesson(QStringLiteral("Other"), QStringLiteral("Other.tve"), 99, 10);
    scoredLesson(QStringLiteral("Case"), QStringLiteral("quiz.tve"), 99, 10);
    ASSERT_TRUE(record->StartLesson(learner(QStringLiteral("Open"), file)).ok());

    const auto ranked = record->RankedResults(file);
    ASSERT_TRUE(ranked.ok());
    QStringList names;
    for (const RankedRow& row : *ranked) {
        names << row.Name;
        // Ranks run 1, 2, 3 and so on with no shared rank, even for the twins, who have equal
        // score and Zeit.
        EXPECT_EQ(row.Rang, names.size());
        EXPECT_EQ(row.Min * 60 + row.Sec, row.Zeit);
        // Every row carries the date that the fixture gives its lessons.
        EXPECT_EQ(row.Datum, (LocalDatum{QDate(2026, 12, 12), QTime(14, 3, 7)}));
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("Best"), QStringLiteral("Fast Jürg"),
                                  QStringLiteral("Slow"), QStringLiteral("TwinA"),
                                  QStringLiteral("TwinB")}));
    ASSERT_FALSE(ranked->isEmpty());
    // Zeit splits into minutes and seconds: for Best 3725 = 62 * 60 + 5.
    EXPECT_EQ(std::tuple(ranked->at(0).Score, ranked->at(0).Min, ranked->at(0).Sec),
              std::tuple(95, 62, 5));
    // The file is matched whole, so a prefix finds nothing.
    EXPECT_TRUE(record->RankedResults(QStringLiteral("Qui"))->isEmpty());
}

} // namespace
