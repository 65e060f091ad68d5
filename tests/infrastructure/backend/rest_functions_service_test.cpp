/*
 * Exercises RestFunctionsService against a local fake HTTP server. It covers how the base address
 * is built, the bare JSON request and response, error mapping with status fallbacks, and network
 * failures as 17020. It also checks per-request headers: a correlation id, a bearer token that
 * depends on the function and the address, and a client country taken from the locale. The config
 * is a shared pointer, so tests can change rest_base_url after the service is built and the next
 * call picks it up. The helpers bearerAuthorization and clientCountry are also tested directly.
 */
#include "domain/backend/rest_functions_exception.h"
#include "fakes/fake_app_config.h"
#include "fakes/fake_firebase_auth.h"
#include "infrastructure/backend/bearer_token.h"
#include "infrastructure/backend/client_country.h"
#include "infrastructure/backend/rest_functions_service.h"
#include "fakes/fake_responses.h"
#include "support/fake_http_server.h"
#include "support/wait_for.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

class RestFunctionsServiceTest : public ::testing::Test {
protected:
    // This runs after the service is constructed and works only because the service shares this
    // config object.
    RestFunctionsServiceTest() {
        config->values.insert(QStringLiteral("rest_base_url"), server.url(QStringLiteral("/api")).toString());
    }

    Value call(RemoteFunction function = RemoteFunction::barcodeLookupV3, ValueMap payload = {}) {
        return test::waitFor(service.callFunction(function, std::move(payload)));
    }

    // Returns the thrown RestFunctionsException. If nothing is thrown, it records a failure and
    // hands back an empty exception.
    RestFunctionsException failure(RemoteFunction function = RemoteFunction::barcodeLookupV3) {
        try {
            call(function);
        } catch (const RestFunctionsException& error) {
            return error;
        }
        ADD_FAILURE() << "the call did not fail";
        return {{}, {}};
    }

    void answer(test::FakeResponse response) {
        server.setHandler([response](const test::RecordedRequest&) { return response; });
    }

    test::FakeHttpServer server;
    std::shared_ptr<test::FakeAppConfig> config = std::make_shared<test::FakeAppConfig>();
    test::FakeFirebaseAuth auth;
    // Long enough for a loaded machine; the time-out case makes its own quick service.
    RestFunctionsService service{config, auth, 10s};
};

TEST_F(RestFunctionsServiceTest, PostsThePayloadAsJsonToTheFunctionsPath) {
    answer(test::FakeResponse::json(R"({"type":"onlyBarcode"})"));
    const Value answer = call(RemoteFunction::barcodeLookupV3, ValueMap{{QStringLiteral("barcode"), "123"}});

    EXPECT_EQ(answer, Value(ValueMap{{QStringLiteral("type"), "onlyBarcode"}}));
    ASSERT_EQ(server.requests().size(), 1);
    const test::RecordedRequest& request = server.requests().first();
    EXPECT_EQ(request.method, "POST");
    // The function's path is not its enum name: barcodeLookupV3 goes to "v2/barcodeLookup". The
    // payload is sent unwrapped, unlike the Firebase service.
    EXPECT_EQ(request.url.path(), QStringLiteral("/api/v2/barcodeLookup"));
    EXPECT_EQ(QJsonDocument::fromJson(request.body).toJson(), QJsonDocument::fromJson(R"({"barcode":"123"})").toJson());
    EXPECT_EQ(request.header("Content-Type"), "application/json");
}

TEST_F(RestFunctionsServiceTest, TheBaseAddressIsTrimmedAndLosesOneTrailingSlash) {
    const QString bare = server.url(QStringLiteral("/api")).toString();
    // Outer spaces are trimmed first, and then only one trailing slash goes. For example, "
    // …/api/ " gives "/api/v2/userReview", but "…/api//" keeps one slash and yields
    // "/api//v2/userReview".
    const QList<std::pair<QString, QString>> cases{{QStringLiteral("  ") + bare + QStringLiteral("/ "), "/api/v2/userReview"},
                                                   {bare + QStringLiteral("//"), "/api//v2/userReview"}};
    for (const auto& [base, path] : cases) {
        config->values.insert(QStringLiteral("rest_base_url"), base);
        call(RemoteFunction::userReviewV2);
        EXPECT_EQ(server.requests().last().url.path(), path) << base.toStdString();
    }
}

TEST_F(RestFunctionsServiceTest, WithoutABaseAddressNothingIsSent) {
    // An address of only spaces counts as missing after trimming, so the call fails with
    // invalid-argument before any request is made.
    config->values.insert(QStringLiteral("rest_base_url"), QStringLiteral("   "));
    const RestFunctionsException error = failure();
    EXPECT_EQ(error.code(), QStringLiteral("invalid-argument"));
    EXPECT_EQ(error.message(), QStringLiteral("REST base URL is not configured"));
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(RestFunctionsServiceTest, SuccessfulAnswersDecodeToTheirJsonValue) {
    answer(test::FakeResponse::json("[1,\"two\"]"));
    EXPECT_EQ(call(), Value(ValueList{1, "two"}));
    // A 204 with an empty body decodes to an empty map, while a non-JSON body on success is an
    // error.
    answer(test::typedResponse("application/json", "", 204));
    EXPECT_EQ(call(), Value(ValueMap{}));
    answer(test::typedResponse("text/html", "<html></html>"));
    const RestFunctionsException error = failure();
    EXPECT_EQ(error.code(), QStringLiteral("unknown"));
    EXPECT_EQ(error.message(), QStringLiteral("Invalid JSON in response"));
}

TEST_F(RestFunctionsServiceTest, ErrorAnswersMapToTheVocabulary) {
    struct Case {
        int status;
        QByteArray body;
        QString code;
        QString message;
    };
    const QString fallback404 = QStringLiteral("Request failed with status 404");
    // The status alone gives invalid-argument, unauthenticated, permission-denied, not-found or
    // resource-exhausted; 402 and 500 give "unknown". A JSON object's "code" and "error" override
    // the code and the message; with only "error", the status code stays. A JSON string body turns
    // the code into "unknown" even on 404, while an HTML body keeps the status mapping.
    const QList<Case> cases{
        {400, "", "invalid-argument", "Request failed with status 400"},
        {401, "", "unauthenticated", "Request failed with status 401"},
        {403, "{}", "permission-denied", "Request failed with status 403"},
        {404, "", "not-found", fallback404},
        {429, "<html>busy</html>", "resource-exhausted", "Request failed with status 429"},
        {402, "", "unknown", "Request failed with status 402"},
        {500, "<html>oops</html>", "unknown", "Request failed with status 500"},
        {404, R"("gone")", "unknown", fallback404},
        {404, R"({"code":"no-such-product","error":"Nothing here"})", "no-such-product", "Nothing here"},
        {400, R"({"error":"Bad barcode"})", "invalid-argument", "Bad barcode"},
    };
    for (const Case& c : cases) {
        answer(test::FakeResponse::json(c.body, c.status));
        const RestFunctionsException error = failure();
        EXPECT_EQ(error.code(), c.code) << c.status << ' ' << c.body.toStdString();
        EXPECT_EQ(error.message(), c.message) << c.status << ' ' << c.body.toStdString();
        EXPECT_FALSE(error.stackTrace().has_value());
    }
}

TEST_F(RestFunctionsServiceTest, AnErrorObjectCarriesItsDetails) {
    answer(test::FakeResponse::json(R"({"code":"x","details":{"field":"barcode"}})", 400));
    EXPECT_EQ(failure().details(), Value(ValueMap{{QStringLiteral("field"), "barcode"}}));
}

TEST_F(RestFunctionsServiceTest, NetworkFailuresAndTimeOutsAre17020) {
    answer(test::delayed(test::FakeResponse::json("{}"), 2s));
    RestFunctionsService quick{config, auth, 200ms};
    try {
        test::waitFor(quick.callFunction(RemoteFunction::barcodeLookupV3, {}));
        ADD_FAILURE() << "the call did not time out";
    } catch (const RestFunctionsException& error) {
        EXPECT_EQ(error.code(), QStringLiteral("17020"));
        EXPECT_TRUE(error.timedOut());
    }

    // The dropped connection fails as 17020 but not as a time-out. Unlike the HTTP error answers,
    // this failure carries a stack trace.
    answer(test::dropped(test::FakeResponse::json(R"({"type":"onlyBarcode","name":"a long enough body"})"), 5));
    const RestFunctionsException dropped = failure();
    EXPECT_EQ(dropped.code(), QStringLiteral("17020"));
    EXPECT_FALSE(dropped.timedOut());
    EXPECT_TRUE(dropped.stackTrace().has_value());

    // Listening and then closing frees a local port with nothing behind it, so the connection is
    // refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    config->values.insert(QStringLiteral("rest_base_url"), QStringLiteral("http://127.0.0.1:%1").arg(port));
    const RestFunctionsException refused = failure();
    EXPECT_EQ(refused.code(), QStringLiteral("17020"));
    EXPECT_FALSE(refused.message().isEmpty());
}

TEST_F(RestFunctionsServiceTest, EachRequestHasAFreshVersion4CorrelationId) {
    call();
    call();
    // The pattern accepts only lower-case UUIDs with version nibble 4 and variant 8, 9, a or b.
    const QRegularExpression uuid4(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    const QByteArray first = server.requests().at(0).header("X-Correlation-Id");
    const QByteArray second = server.requests().at(1).header("X-Correlation-Id");
    EXPECT_TRUE(uuid4.match(QString::fromLatin1(first)).hasMatch()) << first.toStdString();
    EXPECT_TRUE(uuid4.match(QString::fromLatin1(second)).hasMatch()) << second.toStdString();
    EXPECT_NE(first, second);
}

TEST_F(RestFunctionsServiceTest, TheBearerTokenGoesWithEveryFunctionButTheReview) {
    call();
    EXPECT_FALSE(server.requests().last().hasHeader("Authorization"));

    auth.token = QStringLiteral("id-token");
    call(RemoteFunction::lotteryTicketLookUpV2);
    EXPECT_EQ(server.requests().last().header("Authorization"), "Bearer id-token");
    // The first call made without a token still asked auth, so two calls give two sign-ins. The
    // review below must neither ask auth nor send a header.
    EXPECT_EQ(auth.signIns, 2);

    call(RemoteFunction::userReviewV2);
    EXPECT_FALSE(server.requests().last().hasHeader("Authorization"));
    EXPECT_EQ(auth.signIns, 2);
}

TEST_F(RestFunctionsServiceTest, TheBearerTokenNeverLeavesOverPlainHttpToAnotherMachine) {
    auth.token = QStringLiteral("id-token");
    config->values.insert(QStringLiteral("rest_base_url"), QStringLiteral("http://192.0.2.1/api"));
    EXPECT_EQ(failure().code(), QStringLiteral("17020"));
}

TEST_F(RestFunctionsServiceTest, ARedirectIsAnUnknownFailureAfterOnePostAndTheTokenStaysHome) {
    auth.token = QStringLiteral("id-token");
    test::FakeHttpServer elsewhere;
    for (const int status : {301, 302, 303, 307, 308}) {
        answer(test::FakeResponse::redirect(elsewhere.url(QStringLiteral("/steal")).toEncoded(), status));
        const qsizetype sent = server.requests().size();
        const RestFunctionsException error = failure();
        EXPECT_EQ(error.code(), QStringLiteral("unknown")) << status;
        EXPECT_EQ(error.message(), QStringLiteral("Request failed with status %1").arg(status));
        EXPECT_EQ(server.requests().size(), sent + 1) << status;
        EXPECT_EQ(server.requests().last().method, "POST");
    }
    EXPECT_TRUE(elsewhere.requests().isEmpty());
}

TEST(BearerTokenTest, OnlyAnAddressThatMayCarryATokenGetsOne) {
    test::FakeFirebaseAuth auth;
    auth.token = QStringLiteral("id-token");
    // A plain-http address that is not local gets no token, while an https address does.
    EXPECT_EQ(test::waitFor(bearerAuthorization(auth, QUrl(QStringLiteral("http://192.0.2.1/api")))), std::nullopt);
    EXPECT_EQ(test::waitFor(bearerAuthorization(auth, QUrl(QStringLiteral("https://example.com/api")))),
              QByteArray("Bearer id-token"));
}

TEST_F(RestFunctionsServiceTest, TheClientCountryGoesOnlyWithTheLookupAndTheLinkUpload) {
    struct Case {
        QString locale;
        RemoteFunction function;
        QByteArray country;
    };
    const QList<Case> cases{
        {"en_US", RemoteFunction::barcodeLookupV3, "US"},
        {"de_DE.UTF-8", RemoteFunction::saveQrCodeUrlV2, "DE"},
        {"zh_Hans_CN", RemoteFunction::barcodeLookupV3, ""},
        {"en_US", RemoteFunction::resultSurveyV2, ""},
        {"en_US", RemoteFunction::saveQrInfoV2, ""},
        {"C", RemoteFunction::barcodeLookupV3, ""},
    };
    // LC_ALL is saved and put back afterwards so later tests see the original locale. None of the
    // checks in the loop abort, so the restore always runs.
    const bool wasSet = qEnvironmentVariableIsSet("LC_ALL");
    const QByteArray previous = qgetenv("LC_ALL");
    for (const Case& c : cases) {
        qputenv("LC_ALL", c.locale.toUtf8());
        call(c.function);
        EXPECT_EQ(server.requests().last().header("X-Client-Country"), c.country) << c.locale.toStdString();
        EXPECT_EQ(server.requests().last().hasHeader("X-Client-Country"), !c.country.isEmpty());
    }
    if (wasSet)
        qputenv("LC_ALL", previous);
    else
        qunsetenv("LC_ALL");
}

TEST(ClientCountryTest, TakesATwoLetterRegionOnly) {
    // The region must be the second of exactly two parts and is upper-cased ("de_de.UTF-8" gives
    // "DE"). A language alone, a script part or an empty name gives none.
    const QList<std::pair<QString, std::optional<QString>>> cases{
        {"en_US", "US"}, {"de_de.UTF-8", "DE"}, {"en", std::nullopt}, {"zh_Hans_CN", std::nullopt}, {"", std::nullopt}};
    for (const auto& [name, country] : cases)
        EXPECT_EQ(clientCountry(name), country) << name.toStdString();
}

}  // namespace
