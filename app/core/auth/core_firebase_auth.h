#pragma once

#include "core/auth/auth_user.h"

#include <QCoro/QCoroTask>

#include <memory>

// The authentication service's local layer: anonymous sign-in does nothing yet, and there is
// no signed-in user, so backend requests go out without a bearer token.
class CoreFirebaseAuth {
public:
    CoreFirebaseAuth() = default;
    virtual ~CoreFirebaseAuth() = default;

    static CoreFirebaseAuth& instance();

    virtual QCoro::Task<> loginAnonymously();
    virtual std::shared_ptr<AuthUser> currentUser() const;
};
