#pragma once

#include <QString>

// The values of the plain-text form.
struct QrTextFormModel {
    QString text;

    bool operator==(const QrTextFormModel&) const = default;
};
