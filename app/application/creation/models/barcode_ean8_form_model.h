#pragma once

#include <QString>

// The values of the EAN-8 form.
struct BarcodeEan8FormModel {
    QString text;

    bool operator==(const BarcodeEan8FormModel&) const = default;
};
