/*
 * Answers permission queries from the service configuration instead of asking the user. status and
 * request both read the configured state; request also appends the permission to the recorded
 * list. openAppSettings starts GNOME's settings where they are installed. The shared instance is
 * made once and passed through ApplicationLifetime::keep.
 */
#include "platform/permissions/system_permissions.h"

#include "core/config/service_configuration.h"
#include "core/lifetime/application_lifetime.h"

#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>

namespace {

Q_LOGGING_CATEGORY(lcPermissions, "tivora.permissions")

}  // namespace

SystemPermissions& SystemPermissions::instance() {
    // Created on the first call; the static reference makes every later call return the same
    // object.
    static SystemPermissions& permissions = ApplicationLifetime::keep(new SystemPermissions);
    return permissions;
}

PermissionStatus SystemPermissions::configured(SystemPermission permission) {
    // For SystemPermission::camera the key is "permission_camera".
    const QString key = QStringLiteral("permission_") + systemPermissionNames.name(permission);
    const QString value = ServiceConfiguration::instance().value(key);
    // An unset or empty value means granted, so a configuration without these keys grants
    // everything.
    if (value.isEmpty())
        return PermissionStatus::granted;
    const auto status = permissionStatusNames.parse(value);
    // A value naming no state, such as "blocked", is logged and falls back to granted.
    if (!status)
        qCWarning(lcPermissions) << key << "names no permission state:" << value;
    return status.value_or(PermissionStatus::granted);
}

QCoro::Task<PermissionStatus> SystemPermissions::status(SystemPermission permission) {
    co_return configured(permission);
}

QCoro::Task<PermissionStatus> SystemPermissions::request(SystemPermission permission) {
    // Appended on every call, duplicates included, whatever the answer.
    requests_.append(permission);
    co_return configured(permission);
}

bool SystemPermissions::openAppSettings() {
    // GNOME's settings have a page per application; other desktops have none to open.
    const QString settings = QStandardPaths::findExecutable(QStringLiteral("gnome-control-center"));
    if (settings.isEmpty()) {
        qCWarning(lcPermissions) << "the app's settings cannot be opened on this system: it needs GNOME's settings "
                                    "(gnome-control-center), which are not installed";
        return false;
    }
    // Started detached with the "applications" page, so this returns at once; false only when the
    // start itself fails.
    if (!QProcess::startDetached(settings, {QStringLiteral("applications")})) {
        qCWarning(lcPermissions) << "the app's settings cannot be opened:" << settings << "did not start";
        return false;
    }
    return true;
}
