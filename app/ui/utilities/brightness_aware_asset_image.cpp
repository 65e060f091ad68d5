/*
 * Chooses between the two asset paths by whether AppTheme judges dark mode from the stored local
 * preferences.
 */
#include "ui/utilities/brightness_aware_asset_image.h"

#include "core/di/service_locator.h"
#include "domain/preferences/local_storage_service.h"
#include "ui/theme/app_theme.h"

QString BrightnessAwareAssetImage::withDarkMode(const QString& asset, const QString& darkAsset) {
    return AppTheme::isDarkMode(*ServiceLocator::instance().get<LocalStorageService>()) ? darkAsset : asset;
}
