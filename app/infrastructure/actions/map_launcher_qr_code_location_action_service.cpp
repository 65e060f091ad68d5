/*
 * Shows a scanned location on a map by asking the first installed map app to place a marker at the
 * record's latitude and longitude, with its title. Success is silent. When there is no app, or the
 * marker was not shown, this is noted in UnopenedLinkLog and reported as an error with no code.
 */
#include "infrastructure/actions/map_launcher_qr_code_location_action_service.h"

#include "domain/codes/location_code.h"
#include "platform/links/unopened_link_log.h"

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
    // Only the first app is tried; if it refuses, no other app is tried.
    if (!apps.isEmpty()) {
        const bool shown =
            co_await maps_->showMarker(apps.first(), location->latitude(), location->longitude(), location->title());
        if (shown)
            co_return;
    }
    UnopenedLinkLog::note(QStringLiteral("geo: or web map links (a place to show)"));
    codeActionErrorCallback(std::nullopt);
}
