#include "core/auth/core_firebase_auth.h"

CoreFirebaseAuth& CoreFirebaseAuth::instance() {
    static CoreFirebaseAuth auth;
    return auth;
}

QCoro::Task<> CoreFirebaseAuth::loginAnonymously() {
    co_return;
}

std::shared_ptr<AuthUser> CoreFirebaseAuth::currentUser() const {
    return nullptr;
}
