#pragma once

#include <QString>

// The values of the web-link form.
struct QrUrlFormModel {
    QString url;

    bool operator==(const QrUrlFormModel&) const = default;
};
