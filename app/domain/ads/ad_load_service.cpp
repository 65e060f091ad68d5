#include "domain/ads/ad_load_service.h"

#include <QGuiApplication>
#include <QScreen>

int AdLoadService::defaultBannerWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size().width() : 0;
}
