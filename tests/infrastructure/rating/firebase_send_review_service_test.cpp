/*
 * Checks that FirebaseSendReviewService posts a rating through RestFunctionsService to a local
 * fake HTTP server and reports whether it was sent. The fixture pins the clock, the installation
 * id and the app version, so every payload field has a known value. It also points the REST base
 * URL at the fake server. One test inspects the request's path, headers, key order and values; the
 * other makes the server answer 500 and checks the failure is logged once and returned as false.
 */
#include "domain/preferences/anonymous_installation_id.h"
#include "fakes/fake_app_config.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_firebase_auth.h"
#include "fakes/recording_error_log.h"
#include "infrastructure/backend/rest_functions_service.h"
#include "infrastructure/rating/firebase_send_review_service.h"
#include "support/fake_http_server.h"
#include "support/wait_for.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Gives a fixed installation id so the payload's app_user_id can be compared to a literal.
class FixedInstallationId : public AnonymousInstallationId {
public:
    QString value() override { return QStringLiteral("install-7"); }
};

class FirebaseSendReviewServiceTest : public ::testing::Test {
protected:
    FirebaseSendReviewServiceTest() {
        config->values.insert(QStringLiteral("rest_base_url"), server.url(QStringLiteral("/api")).toString());
        // A token is set so that an empty Authorization header shows the review is sent without
        // the signed-in token, not merely that no token was available.
        auth.token = QStringLiteral("secret-id-token");
    }

    // These milliseconds reappear unchanged as reviewed_at_ms in the first test.
    test::ScopedFakeClock clock{DateTime::fromMillisecondsSinceEpoch(1767225600123, true)};
    test::FakeHttpServer server;
    std::shared_ptr<test::FakeAppConfig> config = std::make_shared<test::FakeAppConfig>();
    test::FakeFirebaseAuth auth;
    std::shared_ptr<test::RecordingErrorLog> errorLog = std::make_shared<test::RecordingErrorLog>();
    // The last argument supplies the app version: each call starts a new coroutine that yields
    // "3.2.1".
    FirebaseSendReviewService sender{std::make_shared<RestFunctionsService>(config, auth, 10s),
                                     std::make_shared<FixedInstallationId>(), errorLog,
                                     [] { return []() -> QCoro::Task<QString> { co_return QStringLiteral("3.2.1"); }(); }};
};

TEST_F(FirebaseSendReviewServiceTest, PostsTheRatingInItsKeyOrderWithoutTheSignedInToken) {
    server.setHandler([](const test::RecordedRequest&) { return test::FakeResponse::json(R"({"ok":true})"); });
    EXPECT_TRUE(test::waitFor(sender.execute(5, QString())));

    ASSERT_EQ(server.requests().size(), 1);
    const test::RecordedRequest& request = server.requests().first();
    EXPECT_EQ(request.url.path(), QStringLiteral("/api/v2/userReview"));
    EXPECT_TRUE(request.header("Authorization").isEmpty());
    const QByteArray body = request.body;
    // indexOf returns -1 for a missing key, so starting at -1 with a strict greater-than fails a
    // missing key as well as one out of order.
    qsizetype previous = -1;
    for (const char* key : {"\"id\"", "\"message\"", "\"score\"", "\"app_user_id\"", "\"app_version\"", "\"device_os\"",
                            "\"reviewed_at_ms\"", "\"origin\""}) {
        const qsizetype at = body.indexOf(key);
        EXPECT_GT(at, previous) << key << " in " << body.toStdString();
        previous = at;
    }
    const QJsonObject payload = QJsonDocument::fromJson(body).object();
    EXPECT_EQ(QUuid::fromString(payload.value("id").toString()).version(), QUuid::Random);
    EXPECT_EQ(payload.value("message").toString(), QString());
    EXPECT_EQ(payload.value("score").toInt(), 5);
    EXPECT_EQ(payload.value("app_user_id").toString(), QStringLiteral("install-7"));
    EXPECT_EQ(payload.value("app_version").toString(), QStringLiteral("3.2.1"));
    EXPECT_EQ(payload.value("device_os").toString(), QStringLiteral("ios"));
    // Checked on the raw body so the exact integer digits are compared, not a value parsed back as
    // a double.
    EXPECT_TRUE(body.contains("\"reviewed_at_ms\":1767225600123")) << body.toStdString();
    EXPECT_EQ(payload.value("origin").toString(), QStringLiteral("From drawer"));
    EXPECT_TRUE(errorLog->errors.isEmpty());
}

TEST_F(FirebaseSendReviewServiceTest, AFailedSendIsLoggedAndAnsweredAsNotSent) {
    server.setHandler([](const test::RecordedRequest&) { return test::FakeResponse::json(R"({"error":"boom"})", 500); });
    // Starts true so the expectation below passes only if execute itself yields false.
    bool sent = true;
    EXPECT_NO_THROW(sent = test::waitFor(sender.execute(2, QStringLiteral("too slow"))));
    EXPECT_FALSE(sent);
    EXPECT_EQ(errorLog->errors.size(), 1);
}

}  // namespace
