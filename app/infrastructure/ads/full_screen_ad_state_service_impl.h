#pragma once

#include "domain/ads/full_screen_ad_state_service.h"
#include "domain/analytics/analytics_service.h"

#include <memory>

class FullScreenAdStateServiceImpl : public FullScreenAdStateService {
public:
    explicit FullScreenAdStateServiceImpl(std::shared_ptr<AnalyticsService> analytics)
        : analytics_(std::move(analytics)) {}

    std::optional<AdType> showingAd() const override { return showing_; }
    void setShowingAd(std::optional<AdType> ad) override { showing_ = ad; }
    // A second call while one runs does nothing.
    QCoro::Task<> execute() override;

private:
    std::shared_ptr<AnalyticsService> analytics_;
    std::optional<AdType> showing_;
    bool running_ = false;
};
