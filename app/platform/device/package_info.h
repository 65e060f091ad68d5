#pragma once

#include <QCoro/QCoroTask>
#include <QString>

// The installed application's package information.
struct PackageInfo {
    QString appName;
    QString packageName;
    QString version;
    // The desktop build has no build number apart from its version: empty.
    QString buildNumber;

    static QCoro::Task<PackageInfo> fromPlatform();
};
