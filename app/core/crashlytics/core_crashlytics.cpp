#include "core/crashlytics/core_crashlytics.h"

#include "core/crashlytics/crash_report_store.h"
#include "core/crashlytics/qml_script_error.h"
#include "core/crashlytics/reporting_application.h"
#include "core/errors/error_description.h"
#include "core/lifetime/application_lifetime.h"

#include <QLoggingCategory>
#include <QQmlEngine>
#include <QQmlError>

namespace {

Q_LOGGING_CATEGORY(lcCrashlytics, "tivora.crashlytics")
Q_LOGGING_CATEGORY(lcQml, "tivora.qml")

// The adapter whose hook the app object calls.
CoreCrashlytics* hookOwner = nullptr;

}  // namespace

CoreCrashlytics& CoreCrashlytics::instance() {
    static CoreCrashlytics& crashlytics = ApplicationLifetime::keep(new CoreCrashlytics(CrashReportStore::defaultFolder()));
    return crashlytics;
}

CoreCrashlytics::CoreCrashlytics(const QString& reportFolder) {
    if (!reportFolder.isEmpty())
        store_ = std::make_unique<CrashReportStore>(reportFolder);
}

CoreCrashlytics::~CoreCrashlytics() {
    if (hookOwner == this) {
        hookOwner = nullptr;
        ReportingApplication::setUncaughtHandler({});
    }
}

void CoreCrashlytics::init() {
    initialized_ = true;
    hookOwner = this;
    ReportingApplication::setUncaughtHandler([this](std::exception_ptr error) {
        record(CrashReport{describeError(error), StackTrace::current()});
    });
}

void CoreCrashlytics::watch(QQmlEngine& engine) {
    // The engine's warnings are said here only. A script error is a fault of the app; the rest
    // speaks of outside data, such as a picture that cannot be shown, and is said once however
    // often the engine repeats it (at each showing of that picture).
    engine.setOutputWarningsToStandardError(false);
    QObject::connect(&engine, &QQmlEngine::warnings, &watcher_, [this](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings) {
            if (initialized_ && isQmlScriptError(warning)) {
                record(CrashReport{warning.toString(), StackTrace({warning.url().toString() + QLatin1Char(':') +
                                                                   QString::number(warning.line())})});
                continue;
            }
            const QString text = warning.toString();
            if (!loggedWarnings_.contains(text)) {
                loggedWarnings_.insert(text);
                qCWarning(lcQml).noquote() << text;
            }
        }
    });
}

QCoro::Task<> CoreCrashlytics::logError(std::exception_ptr error, StackTrace stackTrace) {
    record(CrashReport{describeError(error), std::move(stackTrace)});
    co_return;
}

void CoreCrashlytics::record(CrashReport report) {
    qCWarning(lcCrashlytics) << "non-fatal:" << report.error;
    if (store_) {
        try {
            store_->save(report);
        } catch (...) {
            qCWarning(lcCrashlytics) << "the report could not be written:" << describeError(std::current_exception());
        }
    }
    reports_.append(std::move(report));
}
