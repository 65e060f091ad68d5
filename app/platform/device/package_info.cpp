#include "platform/device/package_info.h"

#include <QGuiApplication>

// Takes the package information from what was set on the running application object: its display
// name, application name and version.
QCoro::Task<PackageInfo> PackageInfo::fromPlatform() {
    co_return PackageInfo{QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName(),
                          QCoreApplication::applicationVersion(), QString()};
}
