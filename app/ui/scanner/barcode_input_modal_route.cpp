/*
 * Rebuilds the manual entry sheet's view model each time the extra is set, and deletes the old one
 * before making the new one.
 */
#include "ui/scanner/barcode_input_modal_route.h"

#include "ui/scanner/barcode_input_modal_params.h"
#include "ui/scanner/barcode_input_modal_view_model.h"

void BarcodeInputModalRoute::setExtra(const QVariant& extra) {
    extra_ = extra;
    delete viewModel_;
    viewModel_ = new BarcodeInputModalViewModel(extra.value<BarcodeInputModalParams>(), this);
    Q_EMIT viewModelChanged();
}

QObject* BarcodeInputModalRoute::viewModel() const {
    return viewModel_;
}
