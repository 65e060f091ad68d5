#pragma once

#include <QString>

// The values of the SMS form.
struct QrSmsFormModel {
    QString number;
    QString body;

    bool operator==(const QrSmsFormModel&) const = default;
};
