#pragma once

#include "domain/codes/code_object.h"

#include <QList>

#include <algorithm>
#include <memory>

// Orders records by last-update time, newest first; equal times in no particular order.
inline void sortNewestFirst(QList<std::shared_ptr<const CodeObject>>& records) {
    std::sort(records.begin(), records.end(), [](const auto& left, const auto& right) {
        return left->lastUpdateDate().millisecondsSinceEpoch() > right->lastUpdateDate().millisecondsSinceEpoch();
    });
}
