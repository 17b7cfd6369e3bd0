#pragma once

#include "record/RecordTypes.h"

#include <QByteArray>
#include <QList>

// The ranking of one questionnaire file, best first, in one block: the names stay the engine's
// UTF-8 bytes side by side and become text only for the rows that are shown or written, so that
// reading 10,000 rows costs no allocation per row.
class RankedRows {
public:
    qsizetype size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    // The row ranked `index` + 1; `index` must be below size().
    RankedRow at(qsizetype index) const;

    void append(QByteArrayView nameUtf8, int Score, int Zeit, const LocalDatum& Datum);

    class const_iterator {
    public:
        const_iterator(const RankedRows& rows, qsizetype index) : m_rows(&rows), m_index(index) {}
        RankedRow operator*() const { return m_rows->at(m_index); }
        const_iterator& operator++()
        {
            ++m_index;
            return *this;
        }
        bool operator==(const const_iterator& other) const = default;

    private:
        const RankedRows* m_rows;
        qsizetype m_index;
    };
    const_iterator begin() const { return {*this, 0}; }
    const_iterator end() const { return {*this, size()}; }

private:
    struct Entry {
        int nameAt;
        int nameLength;
        int Score;
        int Zeit;
        LocalDatum Datum;
    };
    QList<Entry> m_entries;
    QByteArray m_names;
};
