#include "infrastructure/actions/map_launcher_qr_code_location_action_service.h"

#include "domain/codes/location_code.h"

MapLauncherQrCodeLocationActionService::MapLauncherQrCodeLocationActionService(std::shared_ptr<MapLauncher> maps)
    : maps_(std::move(maps)) {}

QCoro::Task<> MapLauncherQrCodeLocationActionService::execute(std::shared_ptr<const BidimensionalCode> code,
                                                              CodeActionErrorCallback codeActionErrorCallback,
                                                              CodeActionPermissionDeniedCallback,
                                                              CodeActionSuccessCallback) {
    const auto location = std::dynamic_pointer_cast<const LocationCode>(code);
    if (!location)
        co_return;
    const QList<MapApp> apps = co_await maps_->installedMaps();
    if (apps.isEmpty()) {
        codeActionErrorCallback(std::nullopt);
        co_return;
    }
    const bool shown =
        co_await maps_->showMarker(apps.first(), location->latitude(), location->longitude(), location->title());
    if (!shown)
        codeActionErrorCallback(std::nullopt);
}
