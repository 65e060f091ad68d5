#include "infrastructure/analytics/firebase_crashlytics_service.h"

#include "core/errors/error_description.h"
#include "infrastructure/analytics/expected_failure.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcErrorLog, "tivora.errorlog")

// A failure of the error log itself can only go to the console: logging it again could loop.
QCoro::Task<> report(CoreCrashlytics& crashlytics, std::exception_ptr error, StackTrace stackTrace) {
    try {
        co_await crashlytics.logError(std::move(error), std::move(stackTrace));
    } catch (...) {
        qCWarning(lcErrorLog) << "the crash report failed:" << describeError(std::current_exception());
    }
}

}  // namespace

QCoro::Task<> FirebaseCrashlyticsService::logError(std::exception_ptr error, StackTrace stackTrace) {
    // A report means a fault: an expected state would push the real reports out of the store.
    if (const auto reason = expectedFailureReason(error)) {
        qCInfo(lcErrorLog).noquote() << QStringLiteral("not reported (%1):").arg(*reason) << describeError(error);
        co_return;
    }
    // Not awaited: the caller goes on while the report is written.
    auto reporting = report(crashlytics_, std::move(error), std::move(stackTrace));
    co_return;
}
