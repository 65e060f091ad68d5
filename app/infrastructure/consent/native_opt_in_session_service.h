/*
 * Declares the tracking-prompt service over analytics, local storage, tracking authorization and
 * the ad layer. The three services are held as shared pointers, so their ownership is shared. The
 * ad layer is held by reference only, so that object has to outlive every instance of this
 * service.
 */
#pragma once

#include "domain/consent/opt_in_session_service.h"

#include <memory>

class AnalyticsService;
class CoreAdMob;
class LocalStorageService;
class TrackingAuthorization;

// The tracking prompt, asked once per installation: due while no answer is stored.
class NativeOptInSessionService : public OptInSessionService {
public:
    NativeOptInSessionService(std::shared_ptr<AnalyticsService> analytics, std::shared_ptr<LocalStorageService> storage,
                              std::shared_ptr<TrackingAuthorization> tracking, CoreAdMob& adMob)
        : analytics_(std::move(analytics)), storage_(std::move(storage)), tracking_(std::move(tracking)), adMob_(adMob) {}

    QCoro::Task<bool> shouldShowNativeModal() override;
    QCoro::Task<> showNativeModal() override;

private:
    std::shared_ptr<AnalyticsService> analytics_;
    std::shared_ptr<LocalStorageService> storage_;
    std::shared_ptr<TrackingAuthorization> tracking_;
    CoreAdMob& adMob_;
};
