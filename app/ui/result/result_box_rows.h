#pragma once

#include "ui/result/result_box.h"

#include <QVariantList>

#include <vector>

// The entries of a result's card: one row, or two rows that share a line.
using ResultBoxEntries = std::vector<std::vector<ResultBox>>;

namespace ResultBoxRows {
// Neighbouring fields that are both not full width share a line, two at most; every other field
// stands alone.
ResultBoxEntries pair(const std::vector<ViewBidimensionalCodeField>& fields);
// For QML: a list of entries, each a list of one or two rows.
QVariantList toVariant(const ResultBoxEntries& entries);
}  // namespace ResultBoxRows
