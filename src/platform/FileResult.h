#pragma once

#include <QString>

#include <system_error>

// The outcome of reading or writing a file or making a folder: success, or what failed. A failure
// of the file system says which file or folder, what went wrong, and the system's own words for
// it, so that a window can put it in the interface language.
class FileResult {
public:
    enum class Problem {
        None,
        Missing,
        IsFolder, // a folder stands where the file should be
        CannotRead,
        CannotWrite,
        CannotMakeFolder,
        Other, // found by the code that read the content, described in its words
    };

    static FileResult success() { return {}; }
    static FileResult failure(QString reason)
    {
        if (reason.isEmpty())
            reason = QStringLiteral("Unknown error");
        return FileResult(Problem::Other, QString(), std::move(reason));
    }
    static FileResult failure(Problem problem, QString path, QString systemDetail)
    {
        return FileResult(problem, std::move(path), std::move(systemDetail));
    }

    bool ok() const { return m_problem == Problem::None; }
    Problem problem() const { return m_problem; }
    // The file or folder that failed; empty for a problem of the content.
    const QString& path() const { return m_path; }
    // The system's words for the failure, or the description of a problem of the content.
    const QString& error() const { return m_error; }

    // The system's words for an error it reports by number.
    static QString systemWords(std::errc error)
    {
        return QString::fromLocal8Bit(std::make_error_code(error).message());
    }

private:
    FileResult() = default;
    FileResult(Problem problem, QString path, QString error)
        : m_problem(problem)
        , m_path(std::move(path))
        , m_error(std::move(error))
    {
    }

    Problem m_problem = Problem::None;
    QString m_path;
    QString m_error;
};
