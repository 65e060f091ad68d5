/*
 * Signs in before reading the current user, and asks for a token only when the HTTP client allows
 * the address, so a token is never sought for a refused address.
 */
#include "infrastructure/backend/bearer_token.h"

#include "core/network/http_client.h"

QCoro::Task<std::optional<QByteArray>> bearerAuthorization(CoreFirebaseAuth& auth, QUrl url) {
    co_await auth.loginAnonymously();
    const std::shared_ptr<AuthUser> user = auth.currentUser();
    if (!user || !HttpClient::isAllowed(url))
        co_return std::nullopt;
    const std::optional<QString> token = co_await user->getIdToken();
    if (!token)
        co_return std::nullopt;
    co_return "Bearer " + token->toUtf8();
}
