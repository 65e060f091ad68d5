/*
 * Fake app-open ad layer that records loadOpenAd and handleAppResume in RecordedCalls, reports
 * that no ad loaded or is due, and ignores showOpenAd.
 */
#pragma once

#include "core/recording/recorded_calls.h"
#include "domain/ads/app_open_ad_functionalities.h"

namespace test {

// Records what it is asked and shows no ad.
class RecordingAppOpenAdFunctionalities : public AppOpenAdFunctionalities {
public:
    QCoro::Task<bool> loadOpenAd() override {
        calls_.record(QStringLiteral("loadOpenAd"));
        co_return false;
    }
    QCoro::Task<> handleAppResume(DateTime wentToBackgroundAt, bool fullScreenAdWasShowing) override {
        // Recorded as "handleAppResume <ISO time> true" or "false", so a test can check both the
        // time the app went to the background and the full-screen flag.
        calls_.record(QStringLiteral("handleAppResume %1 %2")
                          .arg(wentToBackgroundAt.toIso8601String(),
                               fullScreenAdWasShowing ? QStringLiteral("true") : QStringLiteral("false")));
        co_return;
    }
    QCoro::Task<> showOpenAd(bool) override { co_return; }
    QCoro::Task<bool> shouldShowOpenAd() override { co_return false; }

    RecordedCalls& calls() { return calls_; }

private:
    RecordedCalls calls_;
};

}  // namespace test
