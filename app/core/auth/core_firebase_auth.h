#pragma once

#include "core/auth/auth_user.h"
#include "core/recording/recorded_calls.h"

#include <QCoro/QCoroTask>

#include <memory>

// The authentication service's local layer: it records what it is asked and sends nothing;
// there is no signed-in user, so backend requests go out without a bearer token.
class CoreFirebaseAuth {
public:
    CoreFirebaseAuth() = default;
    virtual ~CoreFirebaseAuth() = default;

    static CoreFirebaseAuth& instance();

    QCoro::Task<> init();
    virtual QCoro::Task<> loginAnonymously();
    virtual std::shared_ptr<AuthUser> currentUser() const;

    RecordedCalls& calls() { return calls_; }

private:
    RecordedCalls calls_;
};
