/*
 * Compares two batches item by item through the pointed-to view records: same length, equal items,
 * same order.
 */
#include "application/scanner/batch_scan_status.h"

#include "ui/codes/view_code_object.h"

#include <algorithm>

bool BatchScanStatus::operator==(const BatchScanStatus& other) const {
    return std::equal(scanItems_.begin(), scanItems_.end(), other.scanItems_.begin(), other.scanItems_.end(),
                      [](const auto& left, const auto& right) { return *left == *right; });
}
