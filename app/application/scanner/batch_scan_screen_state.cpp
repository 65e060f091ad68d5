/*
 * Builds the two state kinds that carry extra fields and compares states. Only the
 * refreshed-record kind has its extra fields compared, so two reloadBarcodeProduct states with
 * different barcode texts still count as equal.
 */
#include "application/scanner/batch_scan_screen_state.h"

#include "ui/codes/view_code_object.h"

BatchScanScreenState BatchScanScreenState::reloadBarcodeProduct(BatchScanStatus status, QString barcodeText) {
    BatchScanScreenState state(Kind::reloadBarcodeProduct, std::move(status));
    state.barcodeText_ = std::move(barcodeText);
    return state;
}

BatchScanScreenState BatchScanScreenState::reloadedCompleteBarcodeProduct(
    BatchScanStatus status, std::shared_ptr<const ViewCodeObject> viewCodeObject, ProductLookupOutcome lookup) {
    BatchScanScreenState state(Kind::reloadedCompleteBarcodeProduct, std::move(status));
    state.viewCodeObject_ = std::move(viewCodeObject);
    state.lookup_ = lookup;
    return state;
}

bool BatchScanScreenState::operator==(const BatchScanScreenState& other) const {
    if (kind_ != other.kind_ || !(status_ == other.status_))
        return false;
    // Every kind other than reloadedCompleteBarcodeProduct is decided by kind and status alone.
    if (kind_ != Kind::reloadedCompleteBarcodeProduct)
        return true;
    // Equal when both pointers are the same (both null included) or both are set and point to
    // equal records; one null and one set is unequal.
    const bool sameView = viewCodeObject_ == other.viewCodeObject_ ||
                          (viewCodeObject_ && other.viewCodeObject_ && *viewCodeObject_ == *other.viewCodeObject_);
    return sameView && lookup_ == other.lookup_;
}
