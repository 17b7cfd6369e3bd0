#pragma once

#include "platform/FileResult.h"

#include <QString>

#include <functional>

// The program folder: the settings file, the training record in Score/, temporary files in temp/,
// sounds, read-me documents, language files and the sample questionnaires in "Tavo Files/".
// It is the folder of the executable. When that folder cannot be written to (a system-wide
// install), the program works in a per-user copy of it, seeded from the installed folder at the
// first start.
class ProgramFolder {
public:
    using WritableCheck = std::function<bool(const QString& folder)>;

    // The folder to work in for an executable in `executableDir`; `perUserDir` is the copy to use
    // when `isWritable` says the executable's folder cannot be written to.
    static ProgramFolder locate(const QString& executableDir, const QString& perUserDir,
                                const WritableCheck& isWritable = canWriteInto);

    // The folder of the running executable and the XDG data folder of the user.
    static ProgramFolder locateForThisProgram();

    static bool canWriteInto(const QString& folder);

    explicit ProgramFolder(const QString& folder);

    // Folder paths end with "/".
    const QString& ProgramDir() const { return m_programDir; }
    QString TempDir() const { return m_programDir + QStringLiteral("temp/"); }
    QString ScoreDir() const { return m_programDir + QStringLiteral("Score/"); }
    QString filePath(const QString& name) const { return m_programDir + name; }

    // Creates the program folder, temp/ and Score/ where they are missing: HTML content cannot be
    // shown without the temporary folder, nor a lesson recorded without Score/. When a file
    // stands where one of them belongs, none is made.
    FileResult ensureRuntimeFolders() const;

    // Copies the files of `installedDir` that `perUserDir` lacks; the executable and its modules
    // stay where they are installed.
    static FileResult seedCopy(const QString& installedDir, const QString& perUserDir);

private:
    QString m_programDir;
};
