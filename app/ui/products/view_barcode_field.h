#pragma once

#include "core/values/value.h"

#include <QString>

// One labelled value of a barcode's result.
struct ViewBarcodeField {
    QString label = {};
    QString value = {};
    bool copyable = false;

    ValueList props() const { return {label, value, copyable}; }
    bool operator==(const ViewBarcodeField& other) const = default;
};
