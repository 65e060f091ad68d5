#pragma once

#include "core/auth/auth_user.h"

#include <QString>

#include <chrono>
#include <memory>

class HttpClient;

// The anonymous user of the identity service, kept in a file only the user may read and reused at
// later starts. Its ID token is refreshed over the token service when it has expired.
class AuthSession : public AuthUser, public std::enable_shared_from_this<AuthSession> {
public:
    struct Endpoints {
        QString signUpUrl;
        QString tokenUrl;
        QString apiKey;
    };

    static constexpr std::chrono::milliseconds defaultTimeLimit{30000};

    // Each request must end within the time limit.
    AuthSession(Endpoints endpoints, QString userFile, std::chrono::milliseconds timeLimit = defaultTimeLimit);
    ~AuthSession() override;

    // Reads the stored user; false when there is none.
    bool load();
    bool isSignedIn() const { return !refreshToken_.isEmpty(); }
    // Signs up a new anonymous user and stores it. An error answer of the service throws
    // AuthException; a failure to reach it throws HttpError.
    QCoro::Task<> signUp();

    // A refresh the service refuses, or answers without tokens, throws AuthException.
    QCoro::Task<std::optional<QString>> getIdToken() override;

private:
    static QCoro::Task<> refresh(std::shared_ptr<AuthSession> self);
    void keep(const QString& idToken, const QString& refreshToken, const QString& expiresIn);
    void save() const;

    Endpoints endpoints_;
    QString userFile_;
    std::chrono::milliseconds timeLimit_;
    std::unique_ptr<HttpClient> client_;
    QString localId_;
    QString idToken_;
    QString refreshToken_;
    qint64 expiresAt_ = 0;
};
