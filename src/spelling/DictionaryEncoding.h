#pragma once

#include <QByteArray>
#include <QString>
#include <QStringConverter>

#include <optional>

// The character set a dictionary is written in ("UTF-8", "ISO8859-1", "iso-8859-2", "koi8-r",
// ...). Words go to the engine in that set; a word with a letter the set lacks cannot be in the
// dictionary, and the caller treats it as unknown rather than sending a mangled word.
class DictionaryEncoding {
public:
    explicit DictionaryEncoding(const QString& name);

    bool isValid() const { return m_valid; }
    const QString& name() const { return m_name; }

    std::optional<QByteArray> encode(const QString& word) const;
    QString decode(const QByteArray& bytes) const;

private:
    QString m_name;
    QByteArray m_qtName;
    bool m_valid = false;
};
