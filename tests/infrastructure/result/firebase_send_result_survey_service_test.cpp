/*
 * Checks that FirebaseSendResultSurveyService posts a survey answer to the v2/resultSurvey
 * endpoint of a local fake server. The payload carries a random id, the fixed installation id, the
 * app version, the OS and the answer as message. The fixture points the REST base URL at the fake
 * server and fixes the installation id and app version. sentPayload checks that exactly one
 * request reached the expected path and parses its body. The tests cover an answer without a
 * comment, one with a comment, and a 500 answer that must be logged once and never thrown to the
 * caller.
 */
#include "domain/preferences/anonymous_installation_id.h"
#include "fakes/fake_app_config.h"
#include "fakes/fake_firebase_auth.h"
#include "fakes/recording_error_log.h"
#include "infrastructure/backend/rest_functions_service.h"
#include "infrastructure/result/firebase_send_result_survey_service.h"
#include "support/fake_http_server.h"
#include "support/wait_for.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

class FixedInstallationId : public AnonymousInstallationId {
public:
    QString value() override { return QStringLiteral("install-7"); }
};

class FirebaseSendResultSurveyServiceTest : public ::testing::Test {
protected:
    FirebaseSendResultSurveyServiceTest() {
        config->values.insert(QStringLiteral("rest_base_url"), server.url(QStringLiteral("/api")).toString());
    }

    // Records a failure unless exactly one request arrived. It returns an empty object when none
    // did, so the test carries on without calling first() on an empty list.
    QJsonObject sentPayload() const {
        EXPECT_EQ(server.requests().size(), 1);
        if (server.requests().isEmpty())
            return {};
        EXPECT_EQ(server.requests().first().url.path(), QStringLiteral("/api/v2/resultSurvey"));
        return QJsonDocument::fromJson(server.requests().first().body).object();
    }

    test::FakeHttpServer server;
    std::shared_ptr<test::FakeAppConfig> config = std::make_shared<test::FakeAppConfig>();
    test::FakeFirebaseAuth auth;
    std::shared_ptr<test::RecordingErrorLog> errorLog = std::make_shared<test::RecordingErrorLog>();
    FirebaseSendResultSurveyService sender{std::make_shared<RestFunctionsService>(config, auth, 10s),
                                           std::make_shared<FixedInstallationId>(), errorLog,
                                           [] { return []() -> QCoro::Task<QString> { co_return QStringLiteral("3.2.1"); }(); }};
};

TEST_F(FirebaseSendResultSurveyServiceTest, PostsTheAnswerWithTheInstallationAndANullCommentWhenNoneWasGiven) {
    server.setHandler([](const test::RecordedRequest&) { return test::FakeResponse::json(R"({"ok":true})"); });
    test::waitFor(sender.execute(QStringLiteral("Yes")));

    const QJsonObject payload = sentPayload();
    // QJsonObject::keys is sorted alphabetically, so the expected list is in that order and pins
    // the exact set of keys, with none extra or missing.
    EXPECT_EQ(payload.keys(), (QStringList{"app_user_id", "app_version", "comment", "device_os", "id", "message"}));
    // A string that fails to parse gives a null UUID, so this check fails plainly before the
    // version is compared.
    EXPECT_FALSE(QUuid::fromString(payload.value("id").toString()).isNull());
    EXPECT_EQ(QUuid::fromString(payload.value("id").toString()).version(), QUuid::Random);
    EXPECT_EQ(payload.value("app_user_id").toString(), QStringLiteral("install-7"));
    EXPECT_EQ(payload.value("app_version").toString(), QStringLiteral("3.2.1"));
    EXPECT_EQ(payload.value("device_os").toString(), QStringLiteral("ios"));
    // Only the answer is passed, so the comment must arrive as JSON null, not as an empty string.
    EXPECT_TRUE(payload.value("comment").isNull());
    EXPECT_EQ(payload.value("message").toString(), QStringLiteral("Yes"));
    EXPECT_TRUE(errorLog->errors.isEmpty());
}

TEST_F(FirebaseSendResultSurveyServiceTest, SendsTheCommentAsGiven) {
    // The answer's body is an empty object; only the request that was sent is inspected.
    server.setHandler([](const test::RecordedRequest&) { return test::FakeResponse::json(R"({})"); });
    test::waitFor(sender.execute(QStringLiteral("wrong information"), QStringLiteral("The price is old")));

    const QJsonObject payload = sentPayload();
    EXPECT_EQ(payload.value("comment").toString(), QStringLiteral("The price is old"));
    EXPECT_EQ(payload.value("message").toString(), QStringLiteral("wrong information"));
}

TEST_F(FirebaseSendResultSurveyServiceTest, AFailedSendIsLoggedAndNeverReachesTheCaller) {
    server.setHandler([](const test::RecordedRequest&) { return test::FakeResponse::json(R"({"error":"boom"})", 500); });
    EXPECT_NO_THROW(test::waitFor(sender.execute(QStringLiteral("No"))));
    EXPECT_EQ(errorLog->errors.size(), 1);
}

}  // namespace
