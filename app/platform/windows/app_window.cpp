/*
 * Finds a visible QML-drawn window for platform UI, preferring the focused one, and the engine
 * behind it.
 */
#include "platform/windows/app_window.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

QQmlEngine* AppWindow::engineOf(QQuickWindow* window) {
    if (QQmlEngine* engine = qmlEngine(window))
        return engine;
    // When the window itself has no engine, the first direct child of its content item that has
    // one supplies it; deeper items are not searched.
    for (QQuickItem* item : window->contentItem()->childItems()) {
        if (QQmlEngine* engine = qmlEngine(item))
            return engine;
    }
    return nullptr;
}

QQuickWindow* AppWindow::find() {
    auto* focused = qobject_cast<QQuickWindow*>(QGuiApplication::focusWindow());
    if (focused && focused->isVisible() && engineOf(focused))
        return focused;
    // Without a fitting focused window, top-level windows are tried in Qt's order, skipping hidden
    // ones and ones with no engine.
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        auto* quickWindow = qobject_cast<QQuickWindow*>(window);
        if (quickWindow && quickWindow->isVisible() && engineOf(quickWindow))
            return quickWindow;
    }
    return nullptr;
}
