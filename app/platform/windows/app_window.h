#pragma once

class QQmlEngine;
class QQuickWindow;

// The app's own window on screen, for what the platform shows inside it (pickers, the share
// sheet), and the QML engine that draws it.
class AppWindow {
public:
    // The window that has the focus, else the first visible one drawn by QML; none without.
    static QQuickWindow* find();
    static QQmlEngine* engineOf(QQuickWindow* window);
};
