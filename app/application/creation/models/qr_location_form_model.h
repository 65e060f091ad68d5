#pragma once

#include <QString>

// The values of the geographic-location form.
struct QrLocationFormModel {
    QString latitude;
    QString longitude;
    QString altitude;

    bool operator==(const QrLocationFormModel&) const = default;
};
