#pragma once

#include <QString>

// The values of the UPC-A form.
struct BarcodeUpcAFormModel {
    QString text;

    bool operator==(const BarcodeUpcAFormModel&) const = default;
};
