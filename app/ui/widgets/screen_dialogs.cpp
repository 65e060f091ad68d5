#include "ui/widgets/screen_dialogs.h"

#include "platform/permissions/system_permissions.h"

ScreenDialogs& ScreenDialogs::instance() {
    static ScreenDialogs dialogs;
    return dialogs;
}

bool ScreenDialogs::openAppSettings() {
    return SystemPermissions::instance().openAppSettings();
}
