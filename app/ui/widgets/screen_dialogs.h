#pragma once

#include <QObject>
#include <QString>

// The dialogs that code outside the screens asks for; the window's `CommonDialogHost` shows
// them. The kinds: "noConnection", "linkUnavailable", "calendarSettings", "contactsSettings".
class ScreenDialogs : public QObject {
    Q_OBJECT

public:
    static ScreenDialogs& instance();

    void show(const QString& kind) { Q_EMIT requested(kind); }
    // Opens the app's page of the system settings, from the settings dialogs; where the desktop
    // has none, says that something went wrong and answers false.
    Q_INVOKABLE bool openAppSettings();

Q_SIGNALS:
    void requested(const QString& kind);
};
