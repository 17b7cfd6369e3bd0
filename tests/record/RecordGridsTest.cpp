/*
 * Tests the record's grid layer. RowPages reads rows by key through a reader callback, one page at
 * a time and only when a row is asked for, and keeps a bounded number of pages. The record answers
 * keyed reads for learner entries and lessons. RankingModel orders results, splits times into
 * minutes and seconds and formats dates in the set locale. LearnerEntriesModel and LessonsModel
 * sort, map rows back to keys and reload. RankingExport turns ranked results into quoted,
 * comma-separated lines. The record-based tests take their record and its helpers from
 * RecordFixture.
 */
#include "RecordFixture.h"
#include "record/LearnerEntriesModel.h"
#include "record/LessonsModel.h"
#include "record/RankingExport.h"
#include "record/RankingModel.h"
#include "record/RowPages.h"

#include <QBrush>
#include <QFont>

#include <gtest/gtest.h>

namespace {

using RecordGridsTest = RecordFixture;

// Builds count consecutive keys starting at first, e.g. range(3, 2) gives {3, 4}; a count of zero
// or less gives an empty list.
QList<int> range(int first, int count)
{
    QList<int> keys;
    for (int key = first; key < first + count; ++key)
        keys << key;
    return keys;
}

// A reader is called with a whole page of keys only when a row on that page is wanted, and a row
// the reader leaves out reads as nullptr.
TEST(RowPagesTest, ReadsOnlyThePagesShownAndForgetsTheOldest)
{
    QList<QList<int>> reads;
    // Logs each batch of keys it is asked for and answers key*10 for every key except multiples of
    // 7.
    RowPages<int> pages([&](const QList<int>& keys) -> RecordResult<QHash<int, int>> {
        reads << keys;
        QHash<int, int> rows;
        for (int key : keys) {
            if (key % 7 != 0) // rows 7, 14, ... have gone from the record
                rows.insert(key, key * 10);
        }
        return rows;
    });
    constexpr int Size = RowPages<int>::PageSize;
    // Keys 1..N fill PagesKept + 5 pages, so row i holds key i + 1 and there are more pages than
    // are kept.
    pages.setKeys(range(1, Size * (RowPages<int>::PagesKept + 5)));
    // Setting keys alone must not call the reader.
    EXPECT_TRUE(reads.isEmpty());

    // Row Size + 2 lies on the second page (rows Size..2*Size-1) and holds key Size + 3, so the
    // value is (Size + 3) * 10.
    ASSERT_NE(pages.row(Size + 2), nullptr);
    EXPECT_EQ(*pages.row(Size + 2), (Size + 3) * 10);
    EXPECT_EQ(pages.row(6), nullptr) << "key 7 is gone";
    // Row 4 holds key 5, which gives 50, and the first page is read now.
    EXPECT_EQ(*pages.row(4), 50);
    // Exactly one read per page, in the order the pages were first wanted: the second page, then
    // the first.
    EXPECT_EQ(reads, (QList<QList<int>>{range(Size + 1, Size), range(1, Size)}));

    // Every page once, then the first again: it was let go and is read anew.
    for (int page = 0; page < RowPages<int>::PagesKept + 5; ++page)
        pages.row(page * Size);
    // After touching every page once, the first page has fallen out of the kept pages.
    const qsizetype before = reads.size();
    pages.row(1);
    // Row 1 is on the evicted first page, so it costs exactly one new read.
    EXPECT_EQ(reads.size(), before + 1);
    pages.row(pages.count() - 1);
    // The loop touched the last page most recently, so it is still kept and no read happens.
    EXPECT_EQ(reads.size(), before + 1) << "the last page is still kept";
    // Rows at count() or below zero are outside the keys and give nullptr.
    EXPECT_EQ(pages.row(pages.count()), nullptr);
    EXPECT_EQ(pages.row(-1), nullptr);
}

// A failed page read is remembered, and the reader is not called again until setKeys is given keys
// anew.
TEST(RowPagesTest, APageThatCannotBeReadIsNotAskedForAgainUntilTheKeysAreNew)
{
    // reads counts every reader call; fail chooses between a locked error and a single row.
    int reads = 0;
    bool fail = true;
    RowPages<int> pages([&](const QList<int>& keys) -> RecordResult<QHash<int, int>> {
        ++reads;
        if (fail)
            return RecordError::inSystemWords(RecordError::Kind::Locked,
                                              QStringLiteral("database is locked"));
        // On success only the first key gets a row, with value 1.
        return QHash<int, int>{{keys.first(), 1}};
    });
    pages.setKeys({42});
    EXPECT_EQ(pages.row(0), nullptr);
    EXPECT_EQ(pages.row(0), nullptr);
    // The second row(0) answers from the remembered failure, so the reader ran once.
    EXPECT_EQ(reads, 1);
    ASSERT_TRUE(pages.failure());
    EXPECT_EQ(pages.failure()->kind, RecordError::Kind::Locked);

    fail = false;
    // Even the same key list clears the failure and lets the next row() read again.
    pages.setKeys({42});
    EXPECT_FALSE(pages.failure());
    ASSERT_NE(pages.row(0), nullptr);
    EXPECT_EQ(reads, 2);
}

// Keyed reads return rows only for keys that still exist, and key lists come back in the requested
// order.
TEST_F(RecordGridsTest, KeyedReadsAnswerForEveryKeyStillThere)
{
    QList<int> entries;
    // Names count down from 249 with three zero-padded digits while keys count up, so name order
    // is the reverse of insertion order; files cycle f0, f1, f2.
    for (int i = 0; i < 250; ++i)
        entries << learner(QStringLiteral("Learner %1").arg(249 - i, 3, 10, QLatin1Char('0')),
                           QStringLiteral("f%1.tve").arg(i % 3));
    const auto byName = record->LearnerKeys(LearnerOrder::Name);
    ASSERT_TRUE(byName.ok());
    QList<int> reversed(entries.rbegin(), entries.rend());
    EXPECT_EQ(*byName, reversed);

    // After one deletion, asking for all 250 keys gives 249 rows without the deleted key.
    ASSERT_TRUE(record->DeleteLearner(entries[3]).ok());
    const auto found = record->LearnersByKey(entries);
    ASSERT_TRUE(found.ok());
    EXPECT_EQ(found->size(), 249);
    EXPECT_FALSE(found->contains(entries[3]));
    // entries[200] got the number 249 - 200 = 49, so "Learner 049", and file 200 % 3 = 2, so
    // f2.tve.
    EXPECT_EQ(found->value(entries[200]).Name, QStringLiteral("Learner 049"));
    EXPECT_EQ(found->value(entries[200]).Datei, QStringLiteral("f2.tve"));

    const int anna = learner();
    const int first = lessonWithStates(anna, {0});
    const int second =
        scoredLesson(QStringLiteral("Anna"), QStringLiteral("Geography.tve"), 75, 30);
    EXPECT_EQ(*record->LessonKeys(anna), (QList<int>{first, second}));
    // The unknown key 9999 is simply left out of the answer, and the requested order does not
    // matter.
    const auto lessons = record->LessonsByKey({second, first, 9999});
    ASSERT_TRUE(lessons.ok());
    EXPECT_EQ(lessons->size(), 2);
    EXPECT_EQ(lessons->value(second).Score, 75);
    EXPECT_TRUE(lessons->value(second).fertig);
    EXPECT_FALSE(lessons->value(first).fertig);
}

// The ranking orders by score, then by shorter time; a zero score is not ranked; dates follow the
// model's locale and styling comes through the item roles.
TEST_F(RecordGridsTest, TheRankingGridShowsRankTimeAndDateInTheInterfaceLanguage)
{
    const QString file = QStringLiteral("Quiz.tve");
    // Times split into minutes and seconds: 100 s is 1:40, 80 s is 1:20, 125 s is 2:05. The zero
    // score is left out.
    scoredLesson(QStringLiteral("Slow"), file, 90, 100);
    scoredLesson(QStringLiteral("Fast"), file, 90, 80);
    scoredLesson(QStringLiteral("Best"), file, 95, 125);
    scoredLesson(QStringLiteral("Zero"), file, 0, 10);

    RankingModel ranking;
    ASSERT_TRUE(ranking.open(*record, file).ok());
    // Three rows, not four: the result with score 0 gets no rank.
    ASSERT_EQ(ranking.rowCount(), 3);
    // Reads one cell of the ranking, by default its display text.
    const auto cell = [&](int row, int column, int role = Qt::DisplayRole) {
        return ranking.data(ranking.index(row, column), role);
    };
    struct Row {
        int rang;
        const char* name;
        int score, min, sec;
    };
    const Row expected[] = {{1, "Best", 95, 2, 5}, {2, "Fast", 90, 1, 20}, {3, "Slow", 90, 1, 40}};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(cell(row, RankingModel::RangColumn).toInt(), expected[row].rang);
        EXPECT_EQ(cell(row, RankingModel::NameColumn).toString(),
                  QString::fromLatin1(expected[row].name));
        EXPECT_EQ(cell(row, RankingModel::ScoreColumn).toInt(), expected[row].score);
        EXPECT_EQ(cell(row, RankingModel::MinColumn).toInt(), expected[row].min);
        EXPECT_EQ(cell(row, RankingModel::SecColumn).toInt(), expected[row].sec);
    }

    // Changing the locale changes the day and month names on the next data() call, without
    // reopening the ranking.
    ranking.setLocale(QLocale(QLocale::English));
    EXPECT_EQ(cell(0, RankingModel::DatumColumn).toString(),
              QStringLiteral("Sat, 12. Dec. 2026  14:03"));
    ranking.setLocale(QLocale(QLocale::German));
    EXPECT_EQ(cell(0, RankingModel::DatumColumn).toString(),
              QStringLiteral("Sa, 12. Dez. 2026  14:03"));

    // Rank, name, score and seconds columns return fixed brushes for background and foreground,
    // and the rank cell is bold.
    EXPECT_EQ(cell(0, RankingModel::RangColumn, Qt::BackgroundRole).value<QBrush>().color(),
              QColor(240, 202, 166));
    EXPECT_EQ(cell(2, RankingModel::NameColumn, Qt::BackgroundRole).value<QBrush>().color(),
              QColor(192, 220, 192));
    EXPECT_EQ(cell(1, RankingModel::ScoreColumn, Qt::BackgroundRole).value<QBrush>().color(),
              QColor(240, 251, 255));
    EXPECT_EQ(cell(1, RankingModel::SecColumn, Qt::ForegroundRole).value<QBrush>().color(),
              QColor(0, 0, 128));
    EXPECT_TRUE(cell(0, RankingModel::RangColumn, Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(cell(0, RankingModel::DatumColumn, Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignCenter));

    // A part of the name ranks nothing: the name must be complete and exact.
    ASSERT_TRUE(ranking.open(*record, QStringLiteral("Quiz.tv")).ok());
    // The file name must match exactly, so a prefix opens successfully but yields no rows.
    EXPECT_EQ(ranking.rowCount(), 0);
    ranking.close();
    // close() drops the ranking as well as its rows.
    EXPECT_FALSE(ranking.hasRanking());
}

// Clicking a column sorts the entries by it, rowOf follows the current order, and the lessons grid
// reads one entry's lessons and drops them when they are deleted elsewhere.
TEST_F(RecordGridsTest, LearnerEntriesSortByTheClickedColumnAndLessonsFollowTheEntry)
{
    // Names, files and keys are chosen so that each of the three orders differs: by key b-a-c, by
    // name a-b-c, by file c-b-a.
    const int bert = learner(QStringLiteral("Bert"), QStringLiteral("b.tve"));
    const int anna = learner(QStringLiteral("Anna"), QStringLiteral("c.tve"));
    const int carl = learner(QStringLiteral("Carl"), QStringLiteral("a.tve"));
    LearnerEntriesModel entries;
    ASSERT_TRUE(entries.load(*record, LearnerOrder::NameNr).ok());
    const auto shown = [&] {
        QList<int> keys;
        for (int row = 0; row < entries.rowCount(); ++row)
            keys << entries.data(entries.index(row, LearnerEntriesModel::NameNrColumn)).toInt();
        return keys;
    };
    EXPECT_EQ(shown(), (QList<int>{bert, anna, carl}));
    entries.sort(LearnerEntriesModel::NameColumn);
    EXPECT_EQ(shown(), (QList<int>{anna, bert, carl}));
    entries.sort(LearnerEntriesModel::DateiColumn);
    EXPECT_EQ(shown(), (QList<int>{carl, bert, anna}));
    // Under file order the entry with c.tve is third, so rowOf returns row 2.
    EXPECT_EQ(entries.rowOf(anna), 2);
    entries.sort(LearnerEntriesModel::NameNrColumn);
    EXPECT_EQ(shown(), (QList<int>{bert, anna, carl}));
    // Cells of the key column are drawn in red.
    EXPECT_EQ(entries.data(entries.index(0, LearnerEntriesModel::NameNrColumn), Qt::ForegroundRole)
                  .value<QBrush>()
                  .color(),
              QColor(Qt::red));

    // A lesson with score 50 and time 42, whose other columns the grid reads as well.
    const int lesson = scoredLesson(QStringLiteral("Anna"), QStringLiteral("c.tve"), 50, 42);
    LessonsModel lessons;
    ASSERT_TRUE(lessons.load(*record, anna).ok());
    ASSERT_EQ(lessons.rowCount(), 1);
    lessons.setLocale(QLocale(QLocale::English));
    const auto cell = [&](int column, int role = Qt::DisplayRole) {
        return lessons.data(lessons.index(0, column), role);
    };
    EXPECT_EQ(cell(LessonsModel::DatumColumn).toString(),
              QStringLiteral("Sat, 12. Dec. 2026  14:03"));
    EXPECT_EQ(cell(LessonsModel::ScoreColumn).toInt(), 50);
    EXPECT_EQ(cell(LessonsModel::ZeitColumn).toInt(), 42);
    EXPECT_EQ(cell(LessonsModel::AColumn).toInt(), 100);
    EXPECT_EQ(cell(LessonsModel::FColumn).toInt(), 50);
    EXPECT_EQ(cell(LessonsModel::FertigColumn, Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // DatNrAt maps a lesson row back to the lesson key.
    EXPECT_EQ(lessons.DatNrAt(0), lesson);

    // Deleted elsewhere: gone once the grids read again.
    TTrainingRecord other;
    // A second record on the same folder deletes the entry; the models see this only when they
    // reload.
    ASSERT_TRUE(other.OpenTrainingRecord(programDir()).ok());
    ASSERT_TRUE(other.DeleteLearner(anna).ok());
    ASSERT_TRUE(lessons.reload().ok());
    EXPECT_EQ(lessons.rowCount(), 0);
    ASSERT_TRUE(entries.reload().ok());
    // rowOf returns -1 for a key that is no longer shown.
    EXPECT_EQ(entries.rowOf(anna), -1);
}

// The proposed name is the text without its last four characters, but texts of three characters or
// fewer stay as they are: "abc" stays, ".tve" becomes empty.
TEST(RankingExportTest, ProposesTheBoxTextWithoutItsLastFourCharacters)
{
    const std::pair<const char*, const char*> cases[] = {
        {"algebra.tve", "algebra"},
        {"", ""},
        {"a", "a"},
        {"abc", "abc"},
        {".tve", ""},
        {"x.tve", "x"},
    };
    for (const auto& [box, proposed] : cases)
        EXPECT_EQ(RankingExport::ProposedFileName(QString::fromLatin1(box)),
                  QString::fromLatin1(proposed))
            << box;
}

// The export writes a header line and one line per rank, with CRLF endings and Latin-1 bytes.
TEST_F(RecordGridsTest, TheExportWritesTheHeaderAndOneQuotedWhereNeededLinePerRank)
{
    const QString file = QStringLiteral("Quiz.tve");
    // 125 s becomes 2 min 5 s; the two tied results of 90 in 100 s both show 1 min 40 s.
    scoredLesson(QStringLiteral("Maria"), file, 100, 125);
    scoredLesson(QStringLiteral("Müller, Peter"), file, 90, 100);
    scoredLesson(QStringLiteral("Eva \"Evi\" Ott"), file, 90, 100);
    const QStringList titles{QStringLiteral("Rank"),      QStringLiteral("Name"),
                             QStringLiteral("% correct"), QStringLiteral("Min"),
                             QStringLiteral("Sec"),       QStringLiteral("Date")};

    const QLocale german(QLocale::German, QLocale::Germany);
    // The same German locale as the grids, so the date fields match what the window shows.
    const QByteArray written =
        LineFile::join(*RankingExport::Lines(*record->RankedResults(file), titles, german));
    // The date as the grids show it, quoted for its comma.
    const QByteArray date = "\"Sa, 12. Dez. 2026  14:03\"";
    // A field holding a comma or a quote is wrapped in quotes and inner quotes are doubled; the
    // umlaut is written as the single byte 0xFC.
    EXPECT_EQ(written, "Rank,Name,% correct,Min,Sec,Date\r\n"
                       "1,Maria,100,2,5," +
                           date +
                           "\r\n"
                           "2,\"M\xFCller, Peter\",90,1,40," +
                           date +
                           "\r\n"
                           "3,\"Eva \"\"Evi\"\" Ott\",90,1,40," +
                           date + "\r\n");

    // A file without results exports the header line alone.
    EXPECT_EQ(
        RankingExport::Lines(*record->RankedResults(QStringLiteral("None.tve")), titles, german),
        LineFile::Lines{"Rank,Name,% correct,Min,Sec,Date"});
}

} // namespace
