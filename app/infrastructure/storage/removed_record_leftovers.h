#pragma once

#include "domain/codes/uuid.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <functional>
#include <utility>

// What removed records leave behind (their pictures, their products), dropped once the records
// themselves are gone. A failure there cannot bring the records back, so it does not fail their
// delete: it is reported, and what was left is dropped again at the store's next delete.
class RemovedRecordLeftovers {
public:
    using Drop = std::function<QCoro::Task<>(QList<Uuid>)>;

    explicit RemovedRecordLeftovers(Drop drop) : drop_(std::move(drop)) {}

    // Drops what the removed records left, and what earlier removals could not drop.
    QCoro::Task<> dropAfter(QList<Uuid> removed);
    // A record stored again under the identifier: what it left is its own again.
    void keep(const Uuid& id) { left_.removeAll(id); }

private:
    Drop drop_;
    QList<Uuid> left_;
};
