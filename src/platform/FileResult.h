#pragma once

#include <QString>

// The outcome of reading or writing a file: success, or the reason it failed in words that the
// window can show next to the file's name.
class FileResult {
public:
    static FileResult success() { return {}; }
    static FileResult failure(QString reason) { return FileResult(std::move(reason)); }

    bool ok() const { return m_error.isEmpty(); }
    const QString& error() const { return m_error; }

private:
    FileResult() = default;
    explicit FileResult(QString reason)
        : m_error(reason.isEmpty() ? QStringLiteral("Unknown error") : std::move(reason))
    {
    }

    QString m_error;
};
