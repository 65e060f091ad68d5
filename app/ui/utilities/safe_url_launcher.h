#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QUrl>

// Opens a link for a screen: offline, or when the link cannot be opened, the screen is told
// so by a dialog, as long as it is still there.
class SafeUrlLauncher {
public:
    // Whether the link was opened. `context` is the asking screen; once it is gone no dialog
    // is shown.
    static QCoro::Task<bool> launchUrlSafely(QUrl url, QPointer<QObject> context);
    // Opens a link built on the configuration value `key`. Without that value there is nothing to
    // launch and nothing failed: the log names the key, and the screen shows a short error
    // that blames no connection.
    static QCoro::Task<bool> launchConfiguredUrl(QString key, QUrl url, QPointer<QObject> context);
};
