#pragma once

#include "domain/settings/package.h"

#include <QList>

// The packages of the app's build, listed when it was built, in byte order of their names.
class OssLicenses {
public:
    static const QList<Package>& packages();
};
