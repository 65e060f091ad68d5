#pragma once

#include <QString>

// The values of the EAN-13 form.
struct BarcodeEan13FormModel {
    QString text;

    bool operator==(const BarcodeEan13FormModel&) const = default;
};
