#pragma once

#include <QList>

// The most recent entries, up to a capacity: appending to a full list drops the oldest.
template <class T>
class BoundedList {
public:
    explicit BoundedList(qsizetype capacity) : capacity_(capacity) {}

    void append(T entry) {
        if (entries_.size() >= capacity_)
            entries_.removeFirst();
        entries_.append(std::move(entry));
    }

    // Hands over every entry and leaves the list empty.
    QList<T> takeAll() { return std::exchange(entries_, {}); }

    const QList<T>& entries() const { return entries_; }

private:
    qsizetype capacity_;
    QList<T> entries_;
};
