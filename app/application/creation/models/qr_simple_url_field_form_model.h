#pragma once

#include <QString>

// The values of the one-identifier profile forms.
struct QrSimpleUrlFieldFormModel {
    QString field;

    bool operator==(const QrSimpleUrlFieldFormModel&) const = default;
};
