/*
 * Starts the TikTok SDK through the shared bridge and then identifies the installation in a
 * detached task, so init does not wait for that second call. Every failure goes to the crash log
 * instead of the caller, and the alive_ pointer lets the detached task notice that the adapter has
 * been destroyed.
 */
#include "core/attribution/core_tik_tok_business.h"

#include "core/async/start_detached.h"
#include "core/attribution/tiktok/tik_tok_business_sdk.h"
#include "core/crashlytics/core_crashlytics.h"
#include "core/lifetime/application_lifetime.h"

#include <QCoro/QCoroTimer>

CoreTikTokBusiness& CoreTikTokBusiness::instance() {
    static CoreTikTokBusiness& adapter = ApplicationLifetime::keep(new CoreTikTokBusiness(CoreCrashlytics::instance()));
    return adapter;
}

CoreTikTokBusiness::CoreTikTokBusiness(CoreCrashlytics& crashlytics, TikTokBusinessSdk* sdk)
    : crashlytics_(crashlytics), sdk_(sdk) {}

QCoro::Task<> CoreTikTokBusiness::init(QString installationId) {
    std::exception_ptr failure;
    try {
        calls_.record(QStringLiteral("init"));
        // The process-wide SDK is used only when the constructor was given none, so an SDK passed
        // in stays in use.
        if (!sdk_)
            sdk_ = &TikTokBusinessSdk::instance();
        TikTokConfig config{{false, true, true, false, false, false, false, false}};
        co_await sdk_->initialize(config);
        // The detached task yields before it does anything, so it checks initialized_ only after
        // the next line has set it. When initialize throws, that line is skipped.
        startDetached(identifyUser(this, alive_, installationId));
        initialized_ = true;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        co_await crashlytics_.logError(failure, StackTrace::current());
}

QCoro::Task<> CoreTikTokBusiness::identifyUser(CoreTikTokBusiness* self, std::weak_ptr<int> alive, QString id) {
    // The id arrives after init has gone on.
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    // Nothing is sent when the adapter is gone, or when SDK initialisation threw and initialized_
    // stayed false.
    if (alive.expired() || !self->initialized_)
        co_return;
    std::exception_ptr failure;
    try {
        co_await self->sdk_->identifyUser(id);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && !alive.expired())
        co_await self->crashlytics_.logError(failure, StackTrace::current());
}
