#pragma once

#include "core/auth/core_firebase_auth.h"

namespace test {

// An authentication service whose user, when signed in, holds the given ID token.
class FakeFirebaseAuth : public CoreFirebaseAuth {
public:
    class User : public AuthUser {
    public:
        explicit User(QString token) : token_(std::move(token)) {}
        QCoro::Task<std::optional<QString>> getIdToken() override { co_return token_; }

    private:
        QString token_;
    };

    QCoro::Task<> loginAnonymously() override {
        ++signIns;
        co_return;
    }
    std::shared_ptr<AuthUser> currentUser() const override {
        return token.isEmpty() ? nullptr : std::make_shared<User>(token);
    }

    QString token;
    int signIns = 0;
};

}  // namespace test
