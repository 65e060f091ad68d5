/*
 * The integrity adapter is kept for the application's lifetime; init only records that it was
 * called and completes at once.
 */
#include "core/app_check/core_firebase_app_check.h"

#include "core/lifetime/application_lifetime.h"

CoreFirebaseAppCheck& CoreFirebaseAppCheck::instance() {
    static CoreFirebaseAppCheck& adapter = ApplicationLifetime::keep(new CoreFirebaseAppCheck);
    return adapter;
}

QCoro::Task<> CoreFirebaseAppCheck::init() {
    calls_.record(QStringLiteral("init"));
    co_return;
}
