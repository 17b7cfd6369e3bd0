#pragma once

#include <QLockFile>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// The folder of one test window's temporary pages (Question.html, AnswerA.html, ...) in the
// program's temp folder: a name of its own, removed when the window closes. A lock file in it names
// the window's process, so that the folders a program left behind when it crashed or was killed are
// removed by the next test window that opens, while the folders of windows that still run stay: in
// this copy of the program or another, on this computer or on another one that shares the folder.
class TestPagesFolder {
public:
    explicit TestPagesFolder(const QString& tempDir);

    bool isValid() const { return m_owner != nullptr; }
    // Ends with "/"; empty when the folder could not be made.
    QString path() const;

private:
    static void removeAbandoned(const QString& tempDir);

    std::unique_ptr<QTemporaryDir> m_folder;
    // Let go of before the folder is removed.
    std::unique_ptr<QLockFile> m_owner;
};
