#pragma once

#include "domain/ads/full_screen_ad_state_service.h"
#include "domain/analytics/analytics_service.h"

#include <memory>

// Which full-screen ad is on screen, and the record of one abandoned by leaving the app.
class FullScreenAdStateServiceImpl : public FullScreenAdStateService {
public:
    explicit FullScreenAdStateServiceImpl(std::shared_ptr<AnalyticsService> analytics)
        : analytics_(std::move(analytics)) {}

    std::optional<AdType> showingAd() const override { return showing_; }
    void setShowingAd(std::optional<AdType> ad) override { showing_ = ad; }
    // A second call while one runs does nothing; a failure still clears the ad on screen.
    QCoro::Task<> execute() override;

private:
    std::shared_ptr<AnalyticsService> analytics_;
    std::optional<AdType> showing_;
    bool running_ = false;
};
