#pragma once

#include "application/history/history_status.h"
#include "domain/products/product_lookup_outcome.h"

#include <QString>

#include <memory>

// The states of the history state holder. Every state after the first load carries the status;
// the navigation states are the ones the screen reacts to once.
class HistoryScreenState {
public:
    enum class Kind {
        initial,
        recordsLoaded,
        favoritesUpdated,
        // A product refresh started; `text` is the record's display title.
        reloadBarcodeProduct,
        // A product refresh ended; `view` is the record to open, `lookup` how its product
        // lookup ended.
        reloadedCompleteBarcodeProduct,
        // The list as loaded, while a store could not be read for the first time: the list holds the
        // other store's records.
        storeUnavailable,
        // The selected records are being deleted.
        deletingRecords,
        // A delete ended with a store that failed: the list keeps that store's records.
        deleteFailed,
        // A delete ended with every store's share removed.
        recordsDeleted,
    };

    static HistoryScreenState initial() { return HistoryScreenState(Kind::initial, {}); }
    static HistoryScreenState recordsLoaded(HistoryStatus status) {
        return HistoryScreenState(Kind::recordsLoaded, std::move(status));
    }
    static HistoryScreenState favoritesUpdated(HistoryStatus status) {
        return HistoryScreenState(Kind::favoritesUpdated, std::move(status));
    }
    static HistoryScreenState reloadBarcodeProduct(HistoryStatus status, QString text) {
        HistoryScreenState state(Kind::reloadBarcodeProduct, std::move(status));
        state.text_ = std::move(text);
        return state;
    }
    static HistoryScreenState reloadedCompleteBarcodeProduct(std::shared_ptr<const ViewCodeObject> view,
                                                             HistoryStatus status,
                                                             ProductLookupOutcome lookup = ProductLookupOutcome::none) {
        HistoryScreenState state(Kind::reloadedCompleteBarcodeProduct, std::move(status));
        state.view_ = std::move(view);
        state.lookup_ = lookup;
        return state;
    }
    static HistoryScreenState storeUnavailable(HistoryStatus status) {
        return HistoryScreenState(Kind::storeUnavailable, std::move(status));
    }
    static HistoryScreenState deletingRecords(HistoryStatus status) {
        return HistoryScreenState(Kind::deletingRecords, std::move(status));
    }
    static HistoryScreenState deleteFailed(HistoryStatus status) {
        return HistoryScreenState(Kind::deleteFailed, std::move(status));
    }
    static HistoryScreenState recordsDeleted(HistoryStatus status) {
        return HistoryScreenState(Kind::recordsDeleted, std::move(status));
    }

    Kind kind() const { return kind_; }
    // Every state but the initial one carries the list.
    bool hasRecords() const { return kind_ != Kind::initial; }
    bool isNavigation() const {
        return kind_ == Kind::reloadBarcodeProduct || kind_ == Kind::reloadedCompleteBarcodeProduct ||
               kind_ == Kind::storeUnavailable || kind_ == Kind::deletingRecords || kind_ == Kind::deleteFailed ||
               kind_ == Kind::recordsDeleted;
    }
    const HistoryStatus& status() const { return status_; }
    const QString& text() const { return text_; }
    const std::shared_ptr<const ViewCodeObject>& view() const { return view_; }
    ProductLookupOutcome lookup() const { return lookup_; }

    bool operator==(const HistoryScreenState& other) const;

private:
    HistoryScreenState(Kind kind, HistoryStatus status) : kind_(kind), status_(std::move(status)) {}

    Kind kind_;
    HistoryStatus status_;
    QString text_;
    std::shared_ptr<const ViewCodeObject> view_;
    ProductLookupOutcome lookup_ = ProductLookupOutcome::none;
};
