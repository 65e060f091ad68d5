/*
 * Events of the history state holder, each one alternative of a variant that onEvent dispatches
 * through std::visit. HistoryScreenUpdateFilters derives from HistoryScreenLoadRecords, yet
 * holds_alternative still tells them apart, since it checks the alternative and not the base. Both
 * count as queries that supersede a running one. Any other event ends the first read's hold over
 * the next query.
 */
#pragma once

#include "application/history/filter_data.h"
#include "application/history/selection_key.h"

#include <variant>

// The events of the history state holder.
struct HistoryScreenLoadRecords {
    // The defaulted comparison compares this pointer, so loads of equal queries built separately
    // are unequal.
    FilterDataPtr filterData;
    bool operator==(const HistoryScreenLoadRecords&) const = default;
};
// A load for a query the user changed.
struct HistoryScreenUpdateFilters : HistoryScreenLoadRecords {};
struct HistoryScreenToggleRecord {
    // Toggles this key's membership in the selection.
    SelectionKey key;
    bool operator==(const HistoryScreenToggleRecord&) const = default;
};
struct HistoryScreenRemoveRecord {
    // Deletes one record from its store.
    SelectionKey key;
    bool operator==(const HistoryScreenRemoveRecord&) const = default;
};
struct HistoryScreenRemoveSelectedRecords {
    bool operator==(const HistoryScreenRemoveSelectedRecords&) const = default;
};
struct HistoryScreenSelectAllRecords {
    bool operator==(const HistoryScreenSelectAllRecords&) const = default;
};
struct HistoryScreenEmptySelectedRecords {
    bool operator==(const HistoryScreenEmptySelectedRecords&) const = default;
};
struct HistoryScreenToggleSelector {
    bool operator==(const HistoryScreenToggleSelector&) const = default;
};
struct HistoryScreenToggleSearch {
    bool operator==(const HistoryScreenToggleSearch&) const = default;
};
struct HistoryScreenUpdateBarcodeProduct {
    // Must name a listed record; otherwise the handler throws.
    Uuid id;
    bool operator==(const HistoryScreenUpdateBarcodeProduct&) const = default;
};
struct HistoryToggleFavorite {
    Uuid id;
    // The favorite value to store, not a toggle.
    bool isFavorite;
    // Picks the store. Any source other than scanned or created makes the handler log a failure.
    CodeObjectDataSource dataSource;
    bool operator==(const HistoryToggleFavorite&) const = default;
};

using HistoryScreenEvent =
    std::variant<HistoryScreenLoadRecords, HistoryScreenUpdateFilters, HistoryScreenToggleRecord,
                 HistoryScreenRemoveRecord, HistoryScreenRemoveSelectedRecords, HistoryScreenSelectAllRecords,
                 HistoryScreenEmptySelectedRecords, HistoryScreenToggleSelector, HistoryScreenToggleSearch,
                 HistoryScreenUpdateBarcodeProduct, HistoryToggleFavorite>;
