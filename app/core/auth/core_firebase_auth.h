#pragma once

#include "core/auth/auth_user.h"
#include "core/recording/recorded_calls.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <memory>

class AuthSession;
class ConnectivityCheckerService;
class CoreCrashlytics;

// Anonymous sign-in over the identity service's REST API, when its API key and addresses are
// configured ("firebase_api_key", "firebase_auth_url", "firebase_token_url"); otherwise it
// records what it is asked and there is no signed-in user. The user is kept in a file only the
// user may read and reused at later starts. Tokens are never logged.
class CoreFirebaseAuth {
public:
    static CoreFirebaseAuth& instance();

    // The process-wide crash reporter, the connectivity checker of the container and the user
    // file in the app's data folder.
    CoreFirebaseAuth();
    CoreFirebaseAuth(CoreCrashlytics& crashlytics, std::shared_ptr<ConnectivityCheckerService> connectivity,
                     QString userFile);
    virtual ~CoreFirebaseAuth();

    QCoro::Task<> init();
    // Signs in now, or on the first connected status when offline; reuses a stored user. An error
    // answer of the service is logged as "Error with FirebaseLogin"; other failures reach the caller.
    virtual QCoro::Task<> loginAnonymously();
    // Throws "CoreFirebaseAuth not initialized" before init.
    void guardClause() const;
    virtual std::shared_ptr<AuthUser> currentUser() const;

    RecordedCalls& calls() { return calls_; }

private:
    QCoro::Task<> signIn();
    void waitForConnection();

    CoreCrashlytics& crashlytics_;
    std::shared_ptr<ConnectivityCheckerService> connectivity_;
    QString userFile_;
    std::shared_ptr<AuthSession> session_;
    // Holds the connection of a sign-in that waits for the network.
    std::unique_ptr<QObject> waiting_;
    bool initialized_ = false;
    RecordedCalls calls_;
};
