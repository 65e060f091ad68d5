/*
 * Creates an AuthSession from three configured values and keeps it signed in anonymously. init
 * must run first: it sets the flag guardClause checks and, when the sign-up address, token address
 * and API key are all non-empty, builds the session and loads any stored user. Otherwise session_
 * stays null, loginAnonymously only records the call and currentUser answers null. When online,
 * loginAnonymously signs up at once; offline, it waits for the connectivity checker's first status
 * other than disconnected.
 */
#include "core/auth/core_firebase_auth.h"

#include "core/async/start_detached.h"
#include "core/auth/auth_exception.h"
#include "core/auth/auth_session.h"
#include "core/auth/login_state_error.h"
#include "core/config/service_configuration.h"
#include "core/di/from_container.h"
#include "core/lifetime/application_lifetime.h"
#include "domain/analytics/error_log_service.h"
#include "domain/connectivity/connectivity_checker_service.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString configured(const char* key) {
    return ServiceConfiguration::instance().value(QString::fromLatin1(key)).trimmed();
}

}  // namespace

CoreFirebaseAuth& CoreFirebaseAuth::instance() {
    static CoreFirebaseAuth& auth = ApplicationLifetime::keep(new CoreFirebaseAuth);
    return auth;
}

CoreFirebaseAuth::CoreFirebaseAuth()
    : CoreFirebaseAuth(nullptr, nullptr,
                       QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                           .filePath(QStringLiteral("auth-user.json"))) {}

CoreFirebaseAuth::CoreFirebaseAuth(std::shared_ptr<ErrorLogService> errorLog,
                                   std::shared_ptr<ConnectivityCheckerService> connectivity, QString userFile,
                                   std::chrono::milliseconds timeLimit)
    : errorLog_(std::move(errorLog)),
      connectivity_(std::move(connectivity)),
      userFile_(std::move(userFile)),
      timeLimit_(timeLimit) {}

CoreFirebaseAuth::~CoreFirebaseAuth() = default;

QCoro::Task<> CoreFirebaseAuth::init() {
    calls_.record(QStringLiteral("init"));
    initialized_ = true;
    const AuthSession::Endpoints endpoints{configured("firebase_auth_url"), configured("firebase_token_url"),
                                           configured("firebase_api_key")};
    // One missing value leaves session_ null, yet initialized_ is already true, so later calls
    // pass guardClause and do nothing.
    if (endpoints.signUpUrl.isEmpty() || endpoints.tokenUrl.isEmpty() || endpoints.apiKey.isEmpty())
        co_return;
    session_ = std::make_shared<AuthSession>(endpoints, userFile_, timeLimit_);
    // The result is ignored: with no stored user, isSignedIn stays false and loginAnonymously
    // signs up.
    session_->load();
}

void CoreFirebaseAuth::guardClause() const {
    if (!initialized_)
        throw AppException(QStringLiteral("CoreFirebaseAuth not initialized"));
}

QCoro::Task<> CoreFirebaseAuth::loginAnonymously() {
    guardClause();
    calls_.record(QStringLiteral("loginAnonymously"));
    // A stored or completed sign-in returns here, so repeated calls create no new user.
    if (!session_ || session_->isSignedIn())
        co_return;
    const bool online = co_await fromContainerIfNone(connectivity_).hasConnection();
    if (online)
        co_await signIn();
    else
        waitForConnection();
}

void CoreFirebaseAuth::waitForConnection() {
    // Assigning a new QObject destroys any earlier one and with it that connection, so at most one
    // waiting sign-in exists.
    waiting_ = std::make_unique<QObject>();
    QObject::connect(connectivity_.get(), &ConnectivityCheckerService::statusChanged, waiting_.get(),
                     [this](ConnectivityStatus status) {
                         if (status == ConnectivityStatus::disconnected || !waiting_)
                             return;
                         // Only the first connected status signs in.
                         QObject* done = waiting_.release();
                         QObject::disconnect(connectivity_.get(), nullptr, done, nullptr);
                         done->deleteLater();
                         startDetached(signIn());
                     });
}

QCoro::Task<> CoreFirebaseAuth::signIn() {
    std::exception_ptr refused;
    try {
        // Only AuthException is caught; HttpError and any other failure leave this task.
        co_await session_->signUp();
    } catch (const AuthException& error) {
        // C++ forbids co_await inside a handler, so the wrapped error is kept and logged after the
        // try block.
        refused = std::make_exception_ptr(LoginStateError(error));
    }
    if (!refused)
        co_return;
    // What the service answered is no fault of the app: the error log logs it with its cause.
    co_await fromContainerIfNone(errorLog_).logError(refused, StackTrace::current());
}

std::shared_ptr<AuthUser> CoreFirebaseAuth::currentUser() const {
    if (session_ && session_->isSignedIn())
        return session_;
    return nullptr;
}
