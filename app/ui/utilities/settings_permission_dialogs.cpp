/*
 * Both dialogs open through the shared screen dialogs, each by its own fixed name.
 */
#include "ui/utilities/settings_permission_dialogs.h"

#include "ui/widgets/screen_dialogs.h"

void SettingsPermissionDialogs::showCalendarSettingsDialog() {
    ScreenDialogs::instance().show(QStringLiteral("calendarSettings"));
}

void SettingsPermissionDialogs::showContactsDialog() {
    ScreenDialogs::instance().show(QStringLiteral("contactsSettings"));
}
