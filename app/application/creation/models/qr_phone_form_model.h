#pragma once

#include <QString>

// The values of the phone-number form.
struct QrPhoneFormModel {
    QString number;

    bool operator==(const QrPhoneFormModel&) const = default;
};
