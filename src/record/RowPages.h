#pragma once

#include "record/RecordResult.h"

#include <QHash>
#include <QList>

#include <functional>
#include <optional>

// The rows of a table of any size for a view that shows a part of it: the keys of every row in
// the order shown, and a few pages of rows, each read by key when the view first asks for one of
// its rows. Pages not asked for the longest are let go.
template <typename Row> class RowPages {
public:
    using Reader = std::function<RecordResult<QHash<int, Row>>(const QList<int>& keys)>;

    static constexpr int PageSize = 100;
    static constexpr int PagesKept = 40;

    explicit RowPages(Reader reader) : m_reader(std::move(reader)) {}

    // New keys: every page is read again when next asked for.
    void setKeys(QList<int> keys)
    {
        m_keys = std::move(keys);
        m_pages.clear();
        m_failure.reset();
    }

    int count() const { return int(m_keys.size()); }
    const QList<int>& keys() const { return m_keys; }
    // The key of the row at `index`, or nothing past the end.
    std::optional<int> keyAt(int index) const
    {
        if (index < 0 || index >= count())
            return std::nullopt;
        return m_keys[index];
    }
    int indexOf(int key) const { return int(m_keys.indexOf(key)); }

    // The row at `index`, or nothing when it has gone from the record since the keys were read or
    // its page could not be read (failure() says why; the page is not asked for again until the
    // keys are set anew, so that a view that paints does not wait on the files again and again).
    const Row* row(int index)
    {
        if (index < 0 || index >= count())
            return nullptr;
        Page& page = pageOf(index / PageSize);
        page.lastUse = ++m_uses;
        const std::optional<Row>& found = page.rows[index % PageSize];
        return found ? &*found : nullptr;
    }

    const std::optional<RecordError>& failure() const { return m_failure; }

private:
    struct Page {
        QList<std::optional<Row>> rows;
        quint64 lastUse = 0;
    };

    Page& pageOf(int number)
    {
        auto found = m_pages.find(number);
        if (found != m_pages.end())
            return found.value();
        if (m_pages.size() >= PagesKept)
            dropLeastUsedPage();
        const QList<int> keys = m_keys.mid(qsizetype(number) * PageSize, PageSize);
        Page page;
        page.rows.resize(keys.size());
        const RecordResult<QHash<int, Row>> read = m_reader(keys);
        if (read.ok()) {
            for (qsizetype i = 0; i < keys.size(); ++i) {
                const auto row = read->constFind(keys[i]);
                if (row != read->cend())
                    page.rows[i] = row.value();
            }
        } else {
            m_failure = read.error();
        }
        return m_pages.insert(number, std::move(page)).value();
    }

    void dropLeastUsedPage()
    {
        auto oldest = m_pages.begin();
        for (auto it = m_pages.begin(); it != m_pages.end(); ++it) {
            if (it->lastUse < oldest->lastUse)
                oldest = it;
        }
        m_pages.erase(oldest);
    }

    Reader m_reader;
    QList<int> m_keys;
    QHash<int, Page> m_pages;
    quint64 m_uses = 0;
    std::optional<RecordError> m_failure;
};
