/*
 * Tests the Firebase anonymous sign-in adapter against a local HTTP server and a fake clock. The
 * fixture points the configured sign-up and token URLs at that server. Its handler answers the
 * token path with a fixed refreshed token and every other path with signUpAnswer, which a test may
 * replace. auth() builds a fresh adapter over the same user file, so making a second one stands
 * for a restart. Each adapter needs init() before loginAnonymously(). idToken() then asks the
 * current user for a token, which is refreshed once the clock says it has expired.
 */
#include "core/auth/core_firebase_auth.h"
#include "core/crashlytics/core_crashlytics.h"
#include "fakes/fake_clock.h"
#include "fakes/fixed_connectivity_checker.h"
#include "infrastructure/analytics/firebase_crashlytics_service.h"
#include "support/captured_log.h"
#include "support/fake_http_server.h"
#include "support/scoped_configuration.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <QFile>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <functional>

namespace {

using test::FakeResponse;

class CoreFirebaseAuthTest : public ::testing::Test {
protected:
    CoreFirebaseAuthTest() {
        configuration.set(QStringLiteral("firebase_api_key"), QStringLiteral("api-key"));
        configuration.set(QStringLiteral("firebase_auth_url"), server.url(QStringLiteral("/v1/accounts:signUp")).toString());
        configuration.set(QStringLiteral("firebase_token_url"), server.url(QStringLiteral("/v1/token")).toString());
        // The two answers spell their keys differently, snake_case from the token endpoint and
        // camelCase from sign-up, so the adapter must parse each format on its own.
        server.setHandler([this](const test::RecordedRequest& request) {
            if (request.url.path() == QLatin1String("/v1/token")) {
                return FakeResponse::json(
                    R"({"id_token": "id-2", "refresh_token": "refresh-2", "expires_in": "3600", "user_id": "user-1"})");
            }
            return signUpAnswer;
        });
    }

    std::unique_ptr<CoreFirebaseAuth> auth() {
        return std::make_unique<CoreFirebaseAuth>(errorLog, connectivity, folder.filePath(QStringLiteral("auth-user.json")));
    }
    // Returns nullopt when no one is signed in; otherwise it blocks on the user's token, which may
    // first make a refresh request.
    std::optional<QString> idToken(CoreFirebaseAuth& adapter) {
        const std::shared_ptr<AuthUser> user = adapter.currentUser();
        if (!user)
            return std::nullopt;
        return test::waitFor(user->getIdToken());
    }

    // Declared first, so it is in place before any adapter is made and outlives them all; tests
    // move time with clock->advance.
    test::ScopedFakeClock clock;
    test::FakeHttpServer server;
    test::ScopedConfiguration configuration;
    test::TempFolder folder;
    CoreCrashlytics crashlytics;
    std::shared_ptr<ErrorLogService> errorLog = std::make_shared<FirebaseCrashlyticsService>(crashlytics);
    std::shared_ptr<test::FixedConnectivityChecker> connectivity = std::make_shared<test::FixedConnectivityChecker>();
    // A sign-up answer with a one-hour lifetime. The handler returns whatever this holds at
    // request time, so a test may overwrite it before signing in.
    FakeResponse signUpAnswer =
        FakeResponse::json(R"({"idToken": "id-1", "refreshToken": "refresh-1", "expiresIn": "3600", "localId": "user-1"})");
};

TEST_F(CoreFirebaseAuthTest, TheAnonymousUserIsSignedUpOnceAndReusedFromItsUserOnlyFile) {
    {
        // This scope destroys the first adapter before the checks, so everything after depends
        // only on the stored file.
        auto first = auth();
        test::waitFor(first->init());
        test::waitFor(first->loginAnonymously());
        EXPECT_EQ(idToken(*first), QStringLiteral("id-1"));
    }
    ASSERT_EQ(server.requests().size(), 1);
    // The API key travels as the key query parameter of the sign-up URL.
    EXPECT_EQ(QUrlQuery(server.requests()[0].url).queryItemValue(QStringLiteral("key")), QStringLiteral("api-key"));
    struct stat status {};
    ASSERT_EQ(::stat(folder.filePath(QStringLiteral("auth-user.json")).toLocal8Bit().constData(), &status), 0);
    // The stored user holds the refresh token, so only its owner may read or write the file.
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    auto later = auth();
    test::waitFor(later->init());
    test::waitFor(later->loginAnonymously());
    EXPECT_EQ(idToken(*later), QStringLiteral("id-1"));
    // The restarted adapter reuses the stored user and its token and makes no second sign-up.
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(CoreFirebaseAuthTest, AnExpiredTokenIsRefreshedAndKept) {
    auto adapter = auth();
    test::waitFor(adapter->init());
    test::waitFor(adapter->loginAnonymously());
    // Two hours is past the one-hour lifetime of the sign-up answer, so the next token request
    // must refresh.
    clock->advance(std::chrono::hours(2));

    EXPECT_EQ(idToken(*adapter), QStringLiteral("id-2"));
    ASSERT_EQ(server.requests().size(), 2);
    // The refresh is a form-encoded body that grants refresh_token using the refresh token from
    // sign-up.
    const QUrlQuery form(QString::fromUtf8(server.requests()[1].body));
    EXPECT_EQ(form.queryItemValue(QStringLiteral("grant_type")), QStringLiteral("refresh_token"));
    EXPECT_EQ(form.queryItemValue(QStringLiteral("refresh_token")), QStringLiteral("refresh-1"));
    // The refreshed token is kept with its new lifetime, so asking again makes no further request.
    EXPECT_EQ(idToken(*adapter), QStringLiteral("id-2"));
    EXPECT_EQ(server.requests().size(), 2);

    QFile stored(folder.filePath(QStringLiteral("auth-user.json")));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    // The new refresh token is written back to the user file, so a restart does not fall back to
    // the old one.
    EXPECT_TRUE(stored.readAll().contains("refresh-2"));
}

// Lifetimes of any size, answered or stored: the longest never runs out, the shortest already has.
TEST_F(CoreFirebaseAuthTest, ExtremeTokenLifetimesHoldWithoutOverflow) {
    // Writes a stored user whose expiresAt is the given raw JSON number, so init loads that user
    // and no sign-up is made.
    const auto storedUser = [&](const QByteArray& expiresAt) {
        QFile file(folder.filePath(QStringLiteral("auth-user.json")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_GT(file.write(R"({"localId": "user-1", "idToken": "id-1", "refreshToken": "refresh-1", "expiresAt": )" +
                             expiresAt + "}"),
                  0);
    };
    // Removes any stored user so the next sign-in goes to the server. It also sets the lifetime
    // the server answers with, sent as a string.
    const auto answered = [&](const QByteArray& expiresIn) {
        QFile::remove(folder.filePath(QStringLiteral("auth-user.json")));
        signUpAnswer = FakeResponse::json(R"({"idToken": "id-1", "refreshToken": "refresh-1", "expiresIn": ")" + expiresIn +
                                          R"(", "localId": "user-1"})");
    };
    // The int64 extremes, answered as lifetimes, and doubles far past both ends, stored as expiry
    // times, must neither wrap around nor fail. The largest count as never expiring and the
    // smallest as already expired.
    const struct {
        const char* name;
        std::function<void()> arrange;
        bool refreshed;
    } cases[] = {
        {"answered largest", [&] { answered("9223372036854775807"); }, false},
        {"answered smallest", [&] { answered("-9223372036854775808"); }, true},
        {"stored past the largest", [&] { storedUser("1e300"); }, false},
        {"stored past the smallest", [&] { storedUser("-1e300"); }, true},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.name);
        example.arrange();
        // The server and clock are shared by all cases, so counting the earlier requests lets each
        // case look only at the requests it caused.
        const qsizetype before = server.requests().size();
        auto adapter = auth();
        test::waitFor(adapter->init());
        test::waitFor(adapter->loginAnonymously());
        // After a hundred years any ordinary lifetime has run out; only the ones treated as
        // unbounded still hold.
        clock->advance(std::chrono::hours(24 * 365 * 100));

        EXPECT_EQ(idToken(*adapter), example.refreshed ? QStringLiteral("id-2") : QStringLiteral("id-1"));
        const bool tokenAsked = std::any_of(server.requests().begin() + before, server.requests().end(),
                                            [](const auto& request) { return request.url.path() == QLatin1String("/v1/token"); });
        EXPECT_EQ(tokenAsked, example.refreshed);
    }
}

TEST_F(CoreFirebaseAuthTest, ARefreshRedirectedToAnotherOriginNeverCarriesTheRefreshToken) {
    test::FakeHttpServer elsewhere;
    auto adapter = auth();
    test::waitFor(adapter->init());
    test::waitFor(adapter->loginAnonymously());
    // Both statuses keep the method and body when followed, so following either would send the
    // refresh token to the other server.
    for (const int status : {307, 308}) {
        server.setHandler([&](const test::RecordedRequest&) {
            return FakeResponse::redirect(elsewhere.url(QStringLiteral("/v1/token")).toEncoded(), status);
        });
        // Each round moves past the current token's lifetime, so the next call attempts a refresh
        // again.
        clock->advance(std::chrono::hours(2));
        EXPECT_ANY_THROW(idToken(*adapter)) << status;
    }
    // The refresh fails instead of following the redirect, so the other server never sees a
    // request.
    EXPECT_TRUE(elsewhere.requests().isEmpty());
}

// What the service answered is no fault of the app: it is logged with it, never reported.
TEST_F(CoreFirebaseAuthTest, AnErrorAnswerIsLoggedAsAFailedLogin) {
    signUpAnswer = FakeResponse::json(R"({"error": {"code": 400, "message": "ADMIN_ONLY_OPERATION"}})", 400);
    const test::CapturedLog log;
    auto adapter = auth();
    test::waitFor(adapter->init());
    test::waitFor(adapter->loginAnonymously());

    EXPECT_FALSE(adapter->currentUser());
    EXPECT_TRUE(crashlytics.reports().isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("not reported (the server answered with status 400): LoginStateError: Error "
                                            "with FirebaseLogin: the identity service answered 400 ADMIN_ONLY_OPERATION")))
        << log.messages().join('\n').toStdString();
}

TEST_F(CoreFirebaseAuthTest, OfflineTheSignInWaitsForTheFirstConnectedStatus) {
    // The checker reports offline from the start, so sign-in has to wait for a connected status.
    connectivity->connected = false;
    auto adapter = auth();
    test::waitFor(adapter->init());
    test::waitFor(adapter->loginAnonymously());
    // A disconnected status does not start the sign-in.
    Q_EMIT connectivity->statusChanged(ConnectivityStatus::disconnected);
    QCoreApplication::processEvents();
    EXPECT_TRUE(server.requests().isEmpty());

    // The first connected status starts the one pending sign-up.
    Q_EMIT connectivity->statusChanged(ConnectivityStatus::connected);
    ASSERT_TRUE(test::waitUntil([&] { return adapter->currentUser() != nullptr; }));
    // A further connected status after sign-in has finished must not sign up again, so the request
    // count stays at one.
    Q_EMIT connectivity->statusChanged(ConnectivityStatus::connected);
    QCoreApplication::processEvents();
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(CoreFirebaseAuthTest, SigningInBeforeInitIsRefused) {
    auto adapter = auth();
    try {
        test::waitFor(adapter->loginAnonymously());
        FAIL() << "signed in before init";
    } catch (const std::exception& error) {
        // Signing in without init throws, with exactly this message.
        EXPECT_STREQ(error.what(), "CoreFirebaseAuth not initialized");
    }
}

}  // namespace
