#include "core/installations/core_firebase_installations.h"

CoreFirebaseInstallations& CoreFirebaseInstallations::instance() {
    static CoreFirebaseInstallations adapter;
    return adapter;
}

QCoro::Task<std::optional<QString>> CoreFirebaseInstallations::getInstallationToken() {
    calls_.record(QStringLiteral("getInstallationToken"));
    co_return token_;
}
