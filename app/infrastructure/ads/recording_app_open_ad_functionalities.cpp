/*
 * Records each call as a line of text, resume calls with the background time in ISO 8601 and the
 * flag as true or false, and returns at once.
 */
#include "infrastructure/ads/recording_app_open_ad_functionalities.h"

QCoro::Task<> RecordingAppOpenAdFunctionalities::loadOpenAd() {
    calls_.record(QStringLiteral("loadOpenAd"));
    co_return;
}

QCoro::Task<> RecordingAppOpenAdFunctionalities::handleAppResume(DateTime backgroundedAt, bool adWasShowing) {
    calls_.record(QStringLiteral("handleAppResume %1 %2")
                      .arg(backgroundedAt.toIso8601String(), adWasShowing ? QStringLiteral("true")
                                                                          : QStringLiteral("false")));
    co_return;
}
