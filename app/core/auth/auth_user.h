#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// A signed-in user of the authentication service.
class AuthUser {
public:
    virtual ~AuthUser() = default;

    // The user's ID token, without forcing a refresh; none when there is none.
    virtual QCoro::Task<std::optional<QString>> getIdToken() = 0;
};
