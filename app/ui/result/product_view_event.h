#pragma once

#include "core/values/value.h"

class ViewBarcode;

// The parameters of "view_result_screen_barcode" for the record the product result shows.
namespace ProductViewEvent {
ValueMap parameters(const ViewBarcode& view);
}
