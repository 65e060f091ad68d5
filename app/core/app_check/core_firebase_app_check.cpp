#include "core/app_check/core_firebase_app_check.h"

CoreFirebaseAppCheck& CoreFirebaseAppCheck::instance() {
    static CoreFirebaseAppCheck adapter;
    return adapter;
}

QCoro::Task<> CoreFirebaseAppCheck::init() {
    calls_.record(QStringLiteral("init"));
    co_return;
}
