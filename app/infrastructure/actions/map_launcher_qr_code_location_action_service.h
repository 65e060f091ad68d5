#pragma once

#include "domain/actions/location_code_action_service.h"
#include "platform/maps/map_launcher.h"

#include <memory>

// Shows a location record's place, titled with the record's title, in the first map app of the
// device. Reports an error, and notes it in the log, only when no map app can show it.
class MapLauncherQrCodeLocationActionService : public LocationCodeActionService {
public:
    explicit MapLauncherQrCodeLocationActionService(std::shared_ptr<MapLauncher> maps);

    QCoro::Task<> execute(std::shared_ptr<const BidimensionalCode> code,
                          CodeActionErrorCallback codeActionErrorCallback,
                          CodeActionPermissionDeniedCallback codeActionPermissionDeniedCallback,
                          CodeActionSuccessCallback codeActionSuccessCallback) override;

private:
    std::shared_ptr<MapLauncher> maps_;
};
