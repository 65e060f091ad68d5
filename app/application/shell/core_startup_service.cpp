/*
 * Starts the app's outside services in a fixed order for one launch. startServices runs them in
 * waves. App check, crash reporting and local storage go first, together, then analytics, remote
 * config and performance monitoring, together. Then come Amplitude, the installation id for three
 * services, anonymous sign-in and ads, one after another. A failure stops the steps after it, and
 * execute hands it to the error log instead of failing. Attribution is a separate entry that reads
 * the same stored installation id.
 */
#include "application/shell/core_startup_service.h"

#include "core/ads/core_ad_mob.h"
#include "core/analytics/core_amplitude_analytics.h"
#include "core/analytics/core_firebase_analytics.h"
#include "core/app_check/core_firebase_app_check.h"
#include "core/async/start_detached.h"
#include "core/attribution/core_appsflyer_attribution.h"
#include "core/attribution/core_tik_tok_business.h"
#include "core/auth/core_firebase_auth.h"
#include "core/braze/core_braze.h"
#include "core/crashlytics/core_crashlytics.h"
#include "core/di/from_container.h"
#include "core/lifetime/application_lifetime.h"
#include "core/performance/core_firebase_performance_monitoring.h"
#include "core/remote_config/core_remote_config.h"
#include "core/storage/core_local_storage.h"
#include "domain/analytics/error_log_service.h"
#include "infrastructure/preferences/key_value_local_storage_service.h"
#include "infrastructure/preferences/stored_anonymous_installation_id.h"

namespace {

// Starts every task at once and completes when all have; the first failure is rethrown.
QCoro::Task<> together(std::vector<QCoro::Task<>> tasks) {
    // Every task is awaited even after one has failed, so none is left unobserved. Only the first
    // error is kept and rethrown.
    std::exception_ptr failure;
    for (auto& task : tasks) {
        try {
            co_await std::move(task);
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

// Wraps the synchronous start so it can sit in a wave beside the asynchronous inits.
QCoro::Task<> startCrashReporting(CoreCrashlytics& crashlytics) {
    crashlytics.init();
    co_return;
}

QCoro::Task<> setUpTestABVariant(CoreAmplitudeAnalytics& amplitude, QString testId, QString variant) {
    amplitude.setUpTestABVariant(testId, variant);
    co_return;
}

}  // namespace

CoreStartupService& CoreStartupService::instance() {
    // Built once on first use; callers get the reference that ApplicationLifetime::keep returns.
    static CoreStartupService& service = ApplicationLifetime::keep(new CoreStartupService(StartupAdapters::processWide()));
    return service;
}

QCoro::Task<> CoreStartupService::execute() {
    std::exception_ptr failure;
    try {
        co_await startServices();
    } catch (...) {
        failure = std::current_exception();
    }
    // A clean start returns here, so it never looks up an error log.
    if (!failure)
        co_return;
    // The error log logs a state of the network or a server's answer with its cause and reports
    // only a fault.
    co_await fromContainerIfNone(errorLog_).logError(failure, StackTrace::current());
}

QCoro::Task<> CoreStartupService::startServices() {
    std::vector<QCoro::Task<>> waveOne;
    waveOne.push_back(adapters_.appCheck.init());
    waveOne.push_back(startCrashReporting(adapters_.crashlytics));
    waveOne.push_back(adapters_.localStorage.init());
    co_await together(std::move(waveOne));

    // Braze's init is not awaited, so the second wave does not wait for it.
    startDetached(adapters_.braze.init());

    std::vector<QCoro::Task<>> waveTwo;
    waveTwo.push_back(adapters_.firebaseAnalytics.init());
    waveTwo.push_back(adapters_.remoteConfig.init());
    waveTwo.push_back(adapters_.performanceMonitoring.init());
    co_await together(std::move(waveTwo));

    // Amplitude comes after the second wave because the A/B test id and variant it is given are
    // read from remote config, which that wave starts.
    co_await adapters_.amplitude.init();
    startDetached(setUpTestABVariant(adapters_.amplitude, adapters_.remoteConfig.getCurrentTestABId(),
                                     adapters_.remoteConfig.getCurrentTestABVariant()));

    // The same id identifies the user to Braze, Firebase Analytics and Amplitude.
    const QString id = anonymousInstallationId();
    adapters_.braze.identifyUser(id);
    adapters_.firebaseAnalytics.setUserId(id);
    adapters_.amplitude.setUserId(id);

    // Sign-in waits for auth's init, and ads start only after sign-in has completed.
    co_await adapters_.auth.init();
    co_await adapters_.auth.loginAnonymously();

    co_await adapters_.adMob.init();
}

QCoro::Task<> CoreStartupService::startAttribution() {
    const QString id = anonymousInstallationId();
    co_await adapters_.appsflyer.init(id);
    co_await adapters_.tikTok.init(id);
}

QString CoreStartupService::anonymousInstallationId() {
    // Each call builds a new store wrapper over the same local storage adapter, so both entry
    // points read the one stored id.
    return StoredAnonymousInstallationId(std::make_shared<KeyValueLocalStorageService>(adapters_.localStorage)).value();
}
