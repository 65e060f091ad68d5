/*
 * Holds off the screen saver over the session D-Bus. enable and disable change the wanted state
 * and, only on a change, send Inhibit or UnInhibit. Inhibit answers with a cookie that UnInhibit
 * needs; inhibiting_ marks a call in flight so that no second one is sent, and the reply handler
 * releases at once if disable came in the meantime.
 */
#include "platform/power/keep_awake.h"

#include "core/lifetime/application_lifetime.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcKeepAwake, "tivora.keepawake")

QDBusMessage screenSaverCall(const QString& method) {
    // Every call goes to the same service, path and interface; only the method differs.
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
                                          QStringLiteral("/org/freedesktop/ScreenSaver"),
                                          QStringLiteral("org.freedesktop.ScreenSaver"), method);
}

}  // namespace

KeepAwake& KeepAwake::instance() {
    static KeepAwake& keepAwake = ApplicationLifetime::keep(new KeepAwake);
    return keepAwake;
}

void KeepAwake::enable() {
    // A repeated enable sends nothing.
    if (enabled_)
        return;
    enabled_ = true;
    inhibit();
}

void KeepAwake::disable() {
    if (!enabled_)
        return;
    enabled_ = false;
    release();
}

void KeepAwake::inhibit() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Nothing is sent while a call is in flight or a cookie is held; without a session bus
    // enabled_ still stays true.
    if (inhibiting_ || cookie_ || !bus.isConnected())
        return;
    QDBusMessage call = screenSaverCall(QStringLiteral("Inhibit"));
    // Inhibit takes the application name and a reason; the display name serves as the reason.
    call << QCoreApplication::applicationName() << QGuiApplication::applicationDisplayName();
    inhibiting_ = true;
    // The watcher is parented to this object and deleted later once it has answered.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        inhibiting_ = false;
        const QDBusPendingReply<uint> reply = *finished;
        if (reply.isError()) {
            qCInfo(lcKeepAwake) << "the screen saver cannot be held off:" << reply.error().message();
            return;
        }
        // The cookie names this inhibition to UnInhibit.
        cookie_ = reply.value();
        // Sleep may have been allowed again while the answer was on its way.
        if (!enabled_)
            release();
    });
}

void KeepAwake::release() {
    // Without a cookie nothing was granted, or the answer is still pending, in which case the
    // reply handler releases.
    if (!cookie_)
        return;
    QDBusMessage call = screenSaverCall(QStringLiteral("UnInhibit"));
    call << *cookie_;
    QDBusConnection::sessionBus().asyncCall(call);
    // The cookie is dropped without waiting for UnInhibit's answer, so a later enable can inhibit
    // again at once.
    cookie_.reset();
}
