#pragma once

#include "core/recording/recorded_calls.h"
#include "domain/ads/app_open_ad_functionalities.h"

// A local stand-in: it records what it is asked and shows no ad.
class RecordingAppOpenAdFunctionalities : public AppOpenAdFunctionalities {
public:
    QCoro::Task<> loadOpenAd() override;
    QCoro::Task<> handleAppResume(DateTime backgroundedAt, bool adWasShowing) override;

    RecordedCalls& calls() { return calls_; }

private:
    RecordedCalls calls_;
};
