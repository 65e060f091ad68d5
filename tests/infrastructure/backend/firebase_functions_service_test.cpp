/*
 * Exercises FirebaseFunctionsService against a local fake HTTP server: a call is posted to the
 * configured base address plus a region and the function name, the payload is wrapped as "data",
 * and the "result" member comes back as a Value. Error bodies, redirects, time-outs, dropped
 * connections and a missing address each become a FirebaseFunctionsException or
 * FunctionsNotConfiguredException with a set code. The fixture builds the configuration, server,
 * auth fake and a 10-second service in that order. Each test then installs a response with
 * answer() and drives one call through call() or failure().
 */
#include "domain/backend/firebase_functions_exception.h"
#include "domain/backend/functions_not_configured_exception.h"
#include "fakes/fake_firebase_auth.h"
#include "infrastructure/backend/firebase_functions_service.h"
#include "fakes/fake_responses.h"
#include "support/fake_http_server.h"
#include "support/scoped_configuration.h"
#include "support/wait_for.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

class FirebaseFunctionsServiceTest : public ::testing::Test {
protected:
    // The constructor body runs after the service already exists, so the service must read
    // functions_base_url at call time; the missing-address test relies on the same thing.
    FirebaseFunctionsServiceTest() {
        configuration.set(QStringLiteral("functions_base_url"), server.url(QStringLiteral("/project/")).toString());
    }

    Value call(RemoteFunction function = RemoteFunction::barcodeLookupV3, ValueMap payload = {}) {
        return test::waitFor(service.callFunction(function, std::move(payload)));
    }

    // Gives back the caught exception so a test can inspect it. If nothing is thrown, it records a
    // failure and returns an empty exception so the test goes on. Other exception types are not
    // caught.
    FirebaseFunctionsException failure() {
        try {
            call();
        } catch (const FirebaseFunctionsException& error) {
            return error;
        }
        ADD_FAILURE() << "the call did not fail";
        return {{}, {}};
    }

    void answer(test::FakeResponse response) {
        // The response is captured by value, so every later request gets the same answer until the
        // next answer() call.
        server.setHandler([response](const test::RecordedRequest&) { return response; });
    }

    test::ScopedConfiguration configuration;
    test::FakeHttpServer server;
    test::FakeFirebaseAuth auth;
    // Long enough for a loaded machine; the time-out case makes its own quick service.
    FirebaseFunctionsService service{auth, 10s};
};

TEST_F(FirebaseFunctionsServiceTest, PostsTheDataToTheFunctionOfItsRegionAndAnswersTheResult) {
    auth.token = QStringLiteral("id-token");
    answer(test::FakeResponse::json(R"({"result":{"type":"onlyBarcode"}})"));
    const Value answer = call(RemoteFunction::userReviewV2, ValueMap{{QStringLiteral("stars"), 5}});

    EXPECT_EQ(answer, Value(ValueMap{{QStringLiteral("type"), "onlyBarcode"}}));
    // The path is the "/project/" base, then the region, then the function name.
    const test::RecordedRequest& request = server.requests().first();
    EXPECT_EQ(request.url.path(), QStringLiteral("/project/europe-west2/userReviewV2"));
    // Both sides are parsed and serialised again, so spacing in the sent body cannot fail the
    // comparison.
    EXPECT_EQ(QJsonDocument::fromJson(request.body).toJson(), QJsonDocument::fromJson(R"({"data":{"stars":5}})").toJson());
    EXPECT_EQ(request.header("Authorization"), "Bearer id-token");
    EXPECT_EQ(auth.signIns, 1);
}

TEST_F(FirebaseFunctionsServiceTest, ErrorAnswersMapToTheVocabulary) {
    struct Case {
        int status;
        QByteArray body;
        QString code;
        QString message;
    };
    // The status string decides the code and an empty one gives "unknown". A body that is not JSON
    // falls back on the HTTP status, which maps 404 but leaves 503 as "unknown". A 200 whose
    // "result" is not an object still fails.
    const QList<Case> cases{
        {400, R"({"error":{"status":"INVALID_ARGUMENT","message":"Bad barcode"}})", "invalid-argument", "Bad barcode"},
        {429, R"({"error":{"status":"RESOURCE_EXHAUSTED","message":"Slow down"}})", "resource-exhausted", "Slow down"},
        {500, R"({"error":{"status":"INTERNAL","message":"INTERNAL"}})", "internal", "INTERNAL"},
        {503, R"({"error":{"status":"UNAVAILABLE","message":"Try later"}})", "unavailable", "Try later"},
        {504, R"({"error":{"status":"DEADLINE_EXCEEDED","message":"Slow"}})", "deadline-exceeded", "Slow"},
        {500, R"({"error":{"status":"","message":"m"}})", "unknown", "m"},
        {404, "<html>missing</html>", "not-found", "Request failed with status 404"},
        {503, "", "unknown", "Request failed with status 503"},
        {200, R"({"result":[1,2]})", "unknown", "Response is not a map"},
        {200, "<html></html>", "unknown", "Response is not a map"},
    };
    for (const Case& c : cases) {
        answer(test::FakeResponse::json(c.body, c.status));
        const FirebaseFunctionsException error = failure();
        EXPECT_EQ(error.code(), c.code) << c.body.toStdString();
        EXPECT_EQ(error.message(), c.message) << c.body.toStdString();
    }
}

TEST_F(FirebaseFunctionsServiceTest, ARedirectIsAnUnknownFailureAfterOnePostAndTheTokenStaysHome) {
    auth.token = QStringLiteral("id-token");
    test::FakeHttpServer elsewhere;
    for (const int status : {302, 307}) {
        answer(test::FakeResponse::redirect(elsewhere.url(QStringLiteral("/steal")).toEncoded(), status));
        // Requests pile up across iterations, so each round counts from the current total and
        // expects exactly one new POST and none at the other server.
        const qsizetype sent = server.requests().size();
        EXPECT_EQ(failure().code(), QStringLiteral("unknown")) << status;
        EXPECT_EQ(server.requests().size(), sent + 1) << status;
    }
    EXPECT_TRUE(elsewhere.requests().isEmpty());
}

TEST_F(FirebaseFunctionsServiceTest, AnErrorCarriesItsDetails) {
    answer(test::FakeResponse::json(R"({"error":{"status":"NOT_FOUND","message":"m","details":[1]}})", 404));
    EXPECT_EQ(failure().details(), Value(ValueList{1}));
}

TEST_F(FirebaseFunctionsServiceTest, TimeOutsAndDroppedConnectionsAre17020AndATimeOutSaysSo) {
    answer(test::delayed(test::FakeResponse::json("{}"), 2s));
    // A 200 ms service against a 2-second delay forces the time-out path.
    FirebaseFunctionsService quick{auth, 200ms};
    try {
        test::waitFor(quick.callFunction(RemoteFunction::barcodeLookupV3, {}));
        ADD_FAILURE() << "the call did not time out";
    } catch (const FirebaseFunctionsException& error) {
        EXPECT_EQ(error.code(), QStringLiteral("17020"));
        EXPECT_TRUE(error.timedOut());
    }

    answer(test::dropped(test::FakeResponse::json(R"({"result":{"a":"long enough"}})"), 4));
    // The fixture's 10-second service is used here, so the failure comes from the cut connection
    // and timedOut() stays false.
    const FirebaseFunctionsException dropped = failure();
    EXPECT_EQ(dropped.code(), QStringLiteral("17020"));
    EXPECT_FALSE(dropped.timedOut());
}

// No address is a setting left out, not a lost connection: nothing is sent, and no retry mends it.
TEST_F(FirebaseFunctionsServiceTest, AMissingAddressIsNotANetworkFailure) {
    configuration.set(QStringLiteral("functions_base_url"), {});
    const qsizetype sent = server.requests().size();
    try {
        call();
        ADD_FAILURE() << "the call did not fail";
    } catch (const FunctionsNotConfiguredException& error) {
        EXPECT_EQ(error.code(), QStringLiteral("failed-precondition"));
        EXPECT_FALSE(error.timedOut());
    }
    EXPECT_EQ(server.requests().size(), sent);
}

}  // namespace
