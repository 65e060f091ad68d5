/*
 * Registers the app's QML image providers on an engine: icons, then the marketplace badge and
 * photo thumbnails, and the record images only when the service locator has a PlatformIOProvider.
 */
#include "ui/shell/image_providers.h"

#include "core/di/service_locator.h"
#include "infrastructure/storage/platform_io_provider.h"
#include "infrastructure/storage/record_image_provider.h"
#include "ui/products/available_at_amazon_image_provider.h"
#include "ui/scanner/photo_thumbnail_provider.h"
#include "ui/shell/svg_icon_provider.h"

#include <QQmlEngine>

void installImageProviders(QQmlEngine& engine) {
    // Checking first lets this run again on an engine that already has an "icon" provider.
    if (!engine.imageProvider(QStringLiteral("icon")))
        engine.addImageProvider(QStringLiteral("icon"), new SvgIconProvider);
    AvailableAtAmazonImageProvider::install(engine);
    PhotoThumbnailProvider::install(engine);
    auto& locator = ServiceLocator::instance();
    if (locator.isRegistered<PlatformIOProvider>())
        RecordImageProvider::install(engine, locator.get<PlatformIOProvider>());
}
