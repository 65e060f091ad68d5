#include "core/installations/core_firebase_installations.h"

#include "core/lifetime/application_lifetime.h"

CoreFirebaseInstallations& CoreFirebaseInstallations::instance() {
    static CoreFirebaseInstallations& adapter = ApplicationLifetime::keep(new CoreFirebaseInstallations);
    return adapter;
}

QCoro::Task<std::optional<QString>> CoreFirebaseInstallations::getInstallationToken() {
    calls_.record(QStringLiteral("getInstallationToken"));
    // A copy: a member named in co_return would be handed over.
    std::optional<QString> token = token_;
    co_return token;
}
