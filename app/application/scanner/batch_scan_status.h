#pragma once

#include <QList>

#include <memory>

class ViewCodeObject;

// The view records of the batch, in the memory store's order (newest first).
class BatchScanStatus {
public:
    using Items = QList<std::shared_ptr<const ViewCodeObject>>;

    BatchScanStatus() = default;
    explicit BatchScanStatus(Items scanItems) : scanItems_(std::move(scanItems)) {}

    const Items& scanItems() const { return scanItems_; }

    bool operator==(const BatchScanStatus& other) const;

private:
    Items scanItems_;
};
