/*
 * Tests how ProgramFolder chooses the folder the program writes into. When the given writability
 * check says yes, it uses the install folder; otherwise it uses a per-user folder seeded by
 * copying from the install folder without overwriting earlier copies. Further tests check that the
 * temp and Score subfolders are created and that canWriteInto probes by writing a file it then
 * removes. The check is passed to locate as a lambda, so each test chooses its answer.
 */
#include "platform/ProgramFolder.h"

#include "Fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ProgramFolderTest : public testing::Test {
protected:
    QString at(const QString& relative) const { return root.filePath(relative); }
    QTemporaryDir root;
};

TEST_F(ProgramFolderTest, IsTheExecutablesFolderWhenItCanBeWritten)
{
    const ProgramFolder folder =
        ProgramFolder::locate(at(QStringLiteral("install")), at(QStringLiteral("user")),
                              [](const QString&) { return true; });
    // Folders come back with a trailing slash, and the user folder is not even created when the
    // install folder is writable.
    EXPECT_EQ(folder.ProgramDir(), at(QStringLiteral("install/")));
    EXPECT_EQ(folder.TempDir(), at(QStringLiteral("install/temp/")));
    EXPECT_EQ(folder.ScoreDir(), at(QStringLiteral("install/Score/")));
    EXPECT_FALSE(QFileInfo::exists(at(QStringLiteral("user"))));
}

TEST_F(ProgramFolderTest, IsAPerUserCopySeededOnceWhenItCannotBeWritten)
{
    // The string is split after \x7F because "\x7FELF" would otherwise read "E" as a further hex
    // digit of the escape.
    Fixtures::writeFile(at(QStringLiteral("install/ok.wav")), "RIFF");
    Fixtures::writeFile(at(QStringLiteral("install/tavo_sound.so")), "\x7F"
                                                                     "ELF");
    Fixtures::writeFile(at(QStringLiteral("install/Tavo Files/Geography.tve")), "questions");
    const auto readOnly = [](const QString&) {
        return false;
    };

    const ProgramFolder folder =
        ProgramFolder::locate(at(QStringLiteral("install")), at(QStringLiteral("user")), readOnly);
    EXPECT_EQ(folder.ProgramDir(), at(QStringLiteral("user/")));
    QFile copied(at(QStringLiteral("user/Tavo Files/Geography.tve")));
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), QByteArray("questions"));
    EXPECT_TRUE(QFileInfo::exists(at(QStringLiteral("user/ok.wav"))));
    EXPECT_FALSE(QFileInfo::exists(at(QStringLiteral("user/tavo_sound.so"))))
        << "modules are loaded from beside the executable";

    // What the user changed in the copy is never overwritten by a later start.
    Fixtures::writeFile(at(QStringLiteral("user/ok.wav")), "mine");
    // The second start copies again but keeps "mine", so seeding only adds files that are not
    // there yet.
    ProgramFolder::locate(at(QStringLiteral("install")), at(QStringLiteral("user")), readOnly);
    QFile kept(at(QStringLiteral("user/ok.wav")));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("mine"));
}

TEST_F(ProgramFolderTest, CreatesTheFoldersTheProgramWritesInto)
{
    // Built directly from a folder, without locate, so only folder creation is tested.
    const ProgramFolder folder(at(QStringLiteral("program")));
    ASSERT_TRUE(folder.ensureRuntimeFolders().ok());
    EXPECT_TRUE(QFileInfo(folder.TempDir()).isDir());
    EXPECT_TRUE(QFileInfo(folder.ScoreDir()).isDir());
    EXPECT_TRUE(folder.ensureRuntimeFolders().ok()) << "a second start finds them in place";
}

TEST_F(ProgramFolderTest, ReportsAFolderThatCannotBeMade)
{
    // A plain file named temp blocks the folder, and the reported path carries the trailing slash.
    Fixtures::writeFile(at(QStringLiteral("program/temp")), "a file where the folder belongs");
    const FileResult result = ProgramFolder(at(QStringLiteral("program"))).ensureRuntimeFolders();
    EXPECT_EQ(result.problem(), FileResult::Problem::CannotMakeFolder);
    EXPECT_EQ(result.path(), at(QStringLiteral("program/temp/")));
    EXPECT_FALSE(result.error().isEmpty()) << "the system's words for it";
}

TEST_F(ProgramFolderTest, WritabilityIsProbedByWriting)
{
    EXPECT_TRUE(ProgramFolder::canWriteInto(root.path()));
    // A folder that does not exist cannot be written into; no folder is created for the probe.
    EXPECT_FALSE(ProgramFolder::canWriteInto(at(QStringLiteral("missing"))));
    EXPECT_TRUE(QDir(root.path()).entryList(QDir::Files).isEmpty()) << "the probe is removed";
}

} // namespace
