/*
 * Checks that WindowsPath::resolve and resolveIn map a path written with either separator and any
 * letter case onto the file that exists in a temporary tree. When nothing matches, they fall back
 * to the written path with forward slashes. SetUp builds the tree again for each test. Every
 * expected value is formed with at(), so only the part below the temporary root is compared. Each
 * table row pairs what a questionnaire might contain with what lies on disk.
 */
#include "platform/WindowsPath.h"

#include "Fixtures.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class WindowsPathLookup : public testing::Test {
protected:
    void SetUp() override
    {
        Fixtures::writeFile(root.filePath(QStringLiteral("Tavo Files/rtfQuestions/Circuit.RTF")),
                            "x");
        Fixtures::writeFile(root.filePath(QStringLiteral("Tavo Files/rtfQuestions/sub/Lens.png")),
                            "x");
        // Two names that differ only in case let the table check which of them the lookup picks.
        Fixtures::writeFile(root.filePath(QStringLiteral("Tavo Files/Knowledge/a.rtf")), "x");
        Fixtures::writeFile(root.filePath(QStringLiteral("Tavo Files/Knowledge/A.RTF")), "x");
    }
    QString at(const QString& relative) const { return root.filePath(relative); }

    QTemporaryDir root;
};

TEST_F(WindowsPathLookup, FindsFilesWhateverTheCaseAndSeparator)
{
    // In these rows the '..' segment stays in the result as written rather than being collapsed,
    // yet the folder after it is still matched without case.
    const struct {
        const char* written;
        const char* onDisk;
    } cases[] = {
        {"Tavo Files/rtfQuestions/Circuit.RTF", "Tavo Files/rtfQuestions/Circuit.RTF"},
        {"Tavo Files\\rtfQuestions\\Circuit.RTF", "Tavo Files/rtfQuestions/Circuit.RTF"},
        {"tavo files\\RTFQUESTIONS\\circuit.rtf", "Tavo Files/rtfQuestions/Circuit.RTF"},
        {"TAVO FILES/rtfquestions/SUB\\lens.PNG", "Tavo Files/rtfQuestions/sub/Lens.png"},
        {"Tavo Files/rtfQuestions/../Knowledge/a.rtf",
         "Tavo Files/rtfQuestions/../Knowledge/a.rtf"},
        {"Tavo Files/rtfQuestions/../KNOWLEDGE/a.rtf",
         "Tavo Files/rtfQuestions/../Knowledge/a.rtf"},
        // The exact name wins; among several that match without case, the first in name order.
        {"Tavo Files/Knowledge/a.rtf", "Tavo Files/Knowledge/a.rtf"},
        {"Tavo Files/Knowledge/A.rtf", "Tavo Files/Knowledge/A.RTF"},
    };
    // The row "A.rtf" matches neither name exactly, so the first in name order wins: 'A.RTF' comes
    // before 'a.rtf' because capitals come first in code order.
    for (const auto& c : cases) {
        EXPECT_EQ(WindowsPath::resolve(at(QString::fromUtf8(c.written))),
                  at(QString::fromUtf8(c.onDisk)))
            << c.written;
    }
}

TEST_F(WindowsPathLookup, AMissingFileGivesThePathWithSlashes)
{
    // For a missing file the written case is kept and only backslashes become slashes, whether
    // just the file or whole folders are missing; an empty path stays empty.
    EXPECT_EQ(WindowsPath::resolve(at(QStringLiteral("Tavo Files\\rtfQuestions\\missing.rtf"))),
              at(QStringLiteral("Tavo Files/rtfQuestions/missing.rtf")));
    EXPECT_EQ(WindowsPath::resolve(at(QStringLiteral("no\\such\\Circuit.rtf"))),
              at(QStringLiteral("no/such/Circuit.rtf")));
    EXPECT_EQ(WindowsPath::resolve(QString()), QString());
}

TEST_F(WindowsPathLookup, ResolvesInsideAFolder)
{
    const QString rtfQuestions = at(QStringLiteral("Tavo Files/rtfQuestions"));
    // resolveIn searches below an already resolved folder, given with or without a trailing slash;
    // the relative part may use backslashes and any case.
    EXPECT_EQ(WindowsPath::resolveIn(rtfQuestions, QStringLiteral("SUB\\LENS.png")),
              at(QStringLiteral("Tavo Files/rtfQuestions/sub/Lens.png")));
    EXPECT_EQ(
        WindowsPath::resolveIn(rtfQuestions + QLatin1Char('/'), QStringLiteral("circuit.rtf")),
        at(QStringLiteral("Tavo Files/rtfQuestions/Circuit.RTF")));
}

} // namespace
