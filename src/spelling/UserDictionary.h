#pragma once

#include <QString>
#include <QStringList>

// The words the user added with "&Add" for one language: a plain list, one word a line in UTF-8,
// in the program folder, so that they survive the run and any update of the system dictionaries.
class UserDictionary {
public:
    explicit UserDictionary(const QString& path);

    const QString& path() const { return m_path; }
    // The words stored; none when the file does not exist yet.
    QStringList words() const;
    // Stores `word` after the others; false when the file cannot be written.
    bool append(const QString& word) const;

private:
    QString m_path;
};
