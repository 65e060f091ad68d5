#pragma once

#include "domain/ads/ad_type.h"

#include <QCoro/QCoroTask>

#include <optional>

// Which full-screen ad is on screen, if any.
class FullScreenAdStateService {
public:
    virtual ~FullScreenAdStateService() = default;
    virtual std::optional<AdType> showingAd() const = 0;
    virtual void setShowingAd(std::optional<AdType> ad) = 0;
    // Logs the recorded ad as abandoned, flushes analytics and clears the record.
    virtual QCoro::Task<> execute() = 0;
};
