#pragma once

#include "core/time/date_time.h"

#include <QCoro/QCoroTask>

// The ad offered when the app opens or comes back to the foreground.
class AppOpenAdFunctionalities {
public:
    virtual ~AppOpenAdFunctionalities() = default;
    virtual QCoro::Task<> loadOpenAd() = 0;
    virtual QCoro::Task<> handleAppResume(DateTime backgroundedAt, bool adWasShowing) = 0;
};
