#include "ui/widgets/screen_dialogs.h"

#include "core/lifetime/application_lifetime.h"
#include "platform/permissions/system_permissions.h"

ScreenDialogs& ScreenDialogs::instance() {
    static ScreenDialogs& dialogs = ApplicationLifetime::keep(new ScreenDialogs);
    return dialogs;
}

bool ScreenDialogs::openAppSettings() {
    return SystemPermissions::instance().openAppSettings();
}
