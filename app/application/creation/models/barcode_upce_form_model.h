#pragma once

#include <QString>

// The values of the UPC-E form.
struct BarcodeUpcEFormModel {
    QString text;

    bool operator==(const BarcodeUpcEFormModel&) const = default;
};
