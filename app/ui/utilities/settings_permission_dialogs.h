#pragma once

// The dialogs that send the user to the system settings when access to the calendar or the
// contacts was refused.
class SettingsPermissionDialogs {
public:
    static void showCalendarSettingsDialog();
    static void showContactsDialog();
};
