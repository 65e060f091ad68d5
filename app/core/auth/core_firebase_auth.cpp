#include "core/auth/core_firebase_auth.h"

CoreFirebaseAuth& CoreFirebaseAuth::instance() {
    static CoreFirebaseAuth auth;
    return auth;
}

QCoro::Task<> CoreFirebaseAuth::init() {
    calls_.record(QStringLiteral("init"));
    co_return;
}

QCoro::Task<> CoreFirebaseAuth::loginAnonymously() {
    calls_.record(QStringLiteral("loginAnonymously"));
    co_return;
}

std::shared_ptr<AuthUser> CoreFirebaseAuth::currentUser() const {
    return nullptr;
}
