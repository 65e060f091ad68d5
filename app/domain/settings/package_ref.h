#pragma once

#include <QString>

// A package that another one names as its dependency.
struct PackageRef {
    QString name;

    bool operator==(const PackageRef&) const = default;
};
