#include "domain/ads/ad_load_service.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

int AdLoadService::defaultBannerWidth() {
    // The app's own window is what the banner slots measure; the screen around it is wider.
    for (const QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && !window->transientParent())
            return window->width();
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size().width() : 0;
}
