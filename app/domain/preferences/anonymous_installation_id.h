#pragma once

#include <QString>

// The installation's anonymous identifier: made once, kept in the preference store, and the same
// for every caller (analytics, product lookup, lottery lookup, support mail) and every launch.
class AnonymousInstallationId {
public:
    virtual ~AnonymousInstallationId() = default;

    virtual QString value() = 0;
};
