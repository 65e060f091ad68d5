#pragma once

#include "core/auth/core_firebase_auth.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QUrl>

#include <optional>

// Signs in anonymously and gives the "Authorization" value of the current user's ID token;
// none without a user or a token, or when the address may not carry a token (only https, or
// plain http to this machine).
QCoro::Task<std::optional<QByteArray>> bearerAuthorization(CoreFirebaseAuth& auth, QUrl url);
