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
};
