#pragma once

#include "core/auth/auth_session.h"
#include "core/auth/auth_user.h"
#include "core/recording/recorded_calls.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <chrono>
#include <memory>

class ConnectivityCheckerService;
class ErrorLogService;

// Anonymous sign-in over the identity service's REST API, when its API key and addresses are
// configured ("firebase_api_key", "firebase_auth_url", "firebase_token_url"); otherwise it
// records what it is asked and there is no signed-in user. The user is kept in a file only the
// user may read and reused at later starts. Tokens are never logged.
class CoreFirebaseAuth {
public:
    static CoreFirebaseAuth& instance();

    // The error log and the connectivity checker of the container and the user file in the app's
    // data folder.
    CoreFirebaseAuth();
    // A service left empty is taken from the container when first needed. Each request to the
    // identity service must end within the time limit.
    CoreFirebaseAuth(std::shared_ptr<ErrorLogService> errorLog, std::shared_ptr<ConnectivityCheckerService> connectivity,
                     QString userFile, std::chrono::milliseconds timeLimit = AuthSession::defaultTimeLimit);
    virtual ~CoreFirebaseAuth();

    QCoro::Task<> init();
    // Signs in now, or on the first connected status when offline; reuses a stored user. An error
    // answer of the service, or one without tokens, goes to the error log as "Error with
    // FirebaseLogin" followed by what the service answered; other failures reach the caller.
    virtual QCoro::Task<> loginAnonymously();
    // Throws "CoreFirebaseAuth not initialized" before init.
    void guardClause() const;
    virtual std::shared_ptr<AuthUser> currentUser() const;

    RecordedCalls& calls() { return calls_; }

private:
    QCoro::Task<> signIn();
    void waitForConnection();

    std::shared_ptr<ErrorLogService> errorLog_;
    std::shared_ptr<ConnectivityCheckerService> connectivity_;
    QString userFile_;
    std::chrono::milliseconds timeLimit_;
    std::shared_ptr<AuthSession> session_;
    // Holds the connection of a sign-in that waits for the network.
    std::unique_ptr<QObject> waiting_;
    bool initialized_ = false;
    RecordedCalls calls_;
};
