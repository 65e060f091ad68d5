/*
 * Five request types for the batch list, combined into one variant so a handler can dispatch on
 * which one arrived; removal and product refresh name their record by Uuid.
 */
#pragma once

#include "domain/codes/uuid.h"

#include <variant>

// What the batch list asks of its state holder.
struct BatchScanScreenLoadBatchScans {};
struct BatchScanScreenRemoveItem {
    Uuid id;
};
struct BatchScanScreenRemoveAll {};
struct BatchScanScreenSaveRecords {};
struct BatchScanScreenUpdateBarcodeProduct {
    Uuid id;
};
using BatchScanScreenEvent = std::variant<BatchScanScreenLoadBatchScans, BatchScanScreenRemoveItem,
                                          BatchScanScreenRemoveAll, BatchScanScreenSaveRecords,
                                          BatchScanScreenUpdateBarcodeProduct>;
