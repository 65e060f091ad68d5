#pragma once

#include "core/time/date_time.h"

#include <QCoro/QCoroTask>

// The ad offered when the app comes back to the foreground. One state for the whole process.
class AppOpenAdFunctionalities {
public:
    virtual ~AppOpenAdFunctionalities() = default;
    // Prepares an app-open ad; whether one is ready. Concurrent calls share one preparation.
    virtual QCoro::Task<bool> loadOpenAd() = 0;
    virtual QCoro::Task<> handleAppResume(DateTime wentToBackgroundAt, bool fullScreenAdWasShowing) = 0;
    virtual QCoro::Task<> showOpenAd(bool preventOverlay = false) = 0;
    virtual QCoro::Task<bool> shouldShowOpenAd() = 0;
};
