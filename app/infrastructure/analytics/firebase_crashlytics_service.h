#pragma once

#include "core/crashlytics/core_crashlytics.h"
#include "domain/analytics/error_log_service.h"

// Records errors as non-fatal crash reports through the crash-reporting adapter.
class FirebaseCrashlyticsService : public ErrorLogService {
public:
    explicit FirebaseCrashlyticsService(CoreCrashlytics& crashlytics) : crashlytics_(crashlytics) {}

    QCoro::Task<> logError(std::exception_ptr error, StackTrace stackTrace) override;

private:
    CoreCrashlytics& crashlytics_;
};
