/*
 * One value of the batch list's state, made only through the static factories because the
 * constructor is private. Each state carries the batch status; the reload kind adds a barcode
 * text, and the refreshed kind adds a view record and how its lookup ended. Fields a kind does not
 * use keep their defaults: an empty text, a null record and no lookup outcome.
 */
#pragma once

#include "application/scanner/batch_scan_status.h"
#include "domain/products/product_lookup_outcome.h"

#include <QString>

#include <memory>

class ViewCodeObject;

// One state of the batch list; the last three kinds are one-shot orders to the screen.
class BatchScanScreenState {
public:
    enum class Kind { initial, itemsLoaded, itemsSaved, reloadBarcodeProduct, reloadedCompleteBarcodeProduct };

    // The only factory with an empty status: the list starts with no items.
    static BatchScanScreenState initial() { return {Kind::initial, {}}; }
    static BatchScanScreenState itemsLoaded(BatchScanStatus status) { return {Kind::itemsLoaded, std::move(status)}; }
    static BatchScanScreenState itemsSaved(BatchScanStatus status) { return {Kind::itemsSaved, std::move(status)}; }
    static BatchScanScreenState reloadBarcodeProduct(BatchScanStatus status, QString barcodeText);
    static BatchScanScreenState reloadedCompleteBarcodeProduct(BatchScanStatus status,
                                                               std::shared_ptr<const ViewCodeObject> viewCodeObject,
                                                               ProductLookupOutcome lookup = ProductLookupOutcome::none);

    Kind kind() const { return kind_; }
    const BatchScanStatus& status() const { return status_; }
    // True for itemsSaved and both reload kinds; the listening screen acts on these once rather
    // than redrawing from them.
    bool isNavigation() const { return kind_ != Kind::initial && kind_ != Kind::itemsLoaded; }
    const QString& barcodeText() const { return barcodeText_; }
    const std::shared_ptr<const ViewCodeObject>& viewCodeObject() const { return viewCodeObject_; }
    // How the product lookup ended.
    ProductLookupOutcome lookup() const { return lookup_; }

    // Same kind and status; the refreshed record also counts for its kind.
    bool operator==(const BatchScanScreenState& other) const;

private:
    BatchScanScreenState(Kind kind, BatchScanStatus status) : kind_(kind), status_(std::move(status)) {}

    Kind kind_;
    BatchScanStatus status_;
    QString barcodeText_;
    std::shared_ptr<const ViewCodeObject> viewCodeObject_;
    ProductLookupOutcome lookup_ = ProductLookupOutcome::none;
};
