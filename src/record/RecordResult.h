#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// What went wrong in the training record, as data: the window or the test engine decides which
// message the user sees, and `RecordProblems::describe` gives it in the interface language.
struct RecordError {
    enum class Kind {
        CannotOpen,   // the Score folder or a file cannot be created or opened
        Absent,       // there is no training record to read (Namen.DB is missing)
        NotADatabase, // a file exists but holds something else (or is damaged)
        Incomplete,   // some of the three files hold data while another is missing or empty
        WrongLayout,  // a table or a column is missing, or the file comes from a newer release
        ReadOnly,     // a file or its folder cannot be written to
        Locked,       // another access kept the files locked longer than the busy timeout
        InUse,        // another window, of this or another process, runs the lesson
        Missing,      // the row acted on is no longer there (another window deleted it)
        NotOpen,      // the store was not opened, or was closed
        Failed,       // any other error of the storage engine
    };

    Kind kind = Kind::Failed;
    // The storage engine's or the system's own words, shown as they come.
    QString detail;
    // The program's own words: the key of a row of the interface text table, and what fills its
    // %1, %2, ... (empty when the system's words say it all).
    QString what;
    QStringList arguments;

    static RecordError described(Kind kind, const QString& what, const QStringList& arguments = {})
    {
        return {kind, QString(), what, arguments};
    }
    static RecordError inSystemWords(Kind kind, const QString& detail)
    {
        return {kind, detail, QString(), {}};
    }

    // What every operation of a closed access answers.
    static RecordError notOpen()
    {
        return described(Kind::NotOpen, QStringLiteral("TTrainingRecord.NotOpen.message"));
    }
};

// The outcome of an operation that returns nothing: success, or the error.
class RecordStatus {
public:
    RecordStatus() = default;
    RecordStatus(RecordError error) : m_error(std::move(error)) {}

    bool ok() const { return !m_error.has_value(); }
    const RecordError& error() const { return *m_error; }

private:
    std::optional<RecordError> m_error;
};

// The outcome of an operation that returns a value: the value, or the error.
template <typename T> class RecordResult {
public:
    RecordResult(T value) : m_value(std::move(value)) {}
    RecordResult(RecordError error) : m_error(std::move(error)) {}

    bool ok() const { return m_value.has_value(); }
    const T& value() const { return *m_value; }
    const T* operator->() const { return &*m_value; }
    const T& operator*() const { return *m_value; }
    const RecordError& error() const { return *m_error; }
    RecordStatus status() const { return ok() ? RecordStatus() : RecordStatus(*m_error); }

private:
    std::optional<T> m_value;
    std::optional<RecordError> m_error;
};
