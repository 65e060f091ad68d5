/*
 * Keeps one ScreenDialogs for the whole run, and sends the user to the app's settings page or
 * shows an error toast when the platform cannot open it.
 */
#include "ui/widgets/screen_dialogs.h"

#include "core/lifetime/application_lifetime.h"
#include "platform/permissions/system_permissions.h"
#include "resources/l10n/s.h"
#include "ui/widgets/toast_presenter.h"

ScreenDialogs& ScreenDialogs::instance() {
    static ScreenDialogs& dialogs = ApplicationLifetime::keep(new ScreenDialogs);
    return dialogs;
}

bool ScreenDialogs::openAppSettings() {
    const bool opened = SystemPermissions::instance().openAppSettings();
    // The third argument marks the toast as an error; the second leaves out room for an app bar.
    if (!opened)
        ToastPresenter::instance().showToast(S::current()->featureNotAvailable(), false, true);
    return opened;
}
