#include "core/crashlytics/core_crashlytics.h"

#include "core/errors/error_description.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcCrashlytics, "tivora.crashlytics")

}  // namespace

CoreCrashlytics& CoreCrashlytics::instance() {
    static CoreCrashlytics crashlytics;
    return crashlytics;
}

QCoro::Task<> CoreCrashlytics::logError(std::exception_ptr error, StackTrace stackTrace) {
    const QString description = describeError(error);
    qCWarning(lcCrashlytics) << "non-fatal:" << description;
    reports_.append(CrashReport{description, std::move(stackTrace)});
    co_return;
}
