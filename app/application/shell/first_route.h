#pragma once

#include <QString>
#include <QVariant>

// Where the app goes after the splash, with the location's parameter object.
struct FirstRoute {
    QString route;
    QVariant extra;

    bool operator==(const FirstRoute&) const = default;
};
