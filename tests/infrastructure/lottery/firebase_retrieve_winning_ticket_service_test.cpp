/*
 * Tests the winning-ticket lookup against a local HTTP server. The service needs a readable
 * installation id and a connection before it posts the ticket's game and date to the REST
 * function. It then turns the answer, or the transport failure, into a row or a typed error. The
 * fixture points the configured base URL at the server and by default answers with a full winning
 * row, and answer() swaps in another response for later calls. failure() turns a thrown
 * AppException into its message so cases can compare error names, while the error log shows how
 * often a failure was logged.
 */
#include "domain/lottery/lottery_ticket.h"
#include "domain/lottery/lottery_ticket_api_connection_error.h"
#include "domain/lottery/lottery_ticket_invalid_arguments_error.h"
#include "domain/lottery/lottery_ticket_quota_exceeded_error.h"
#include "domain/lottery/lottery_ticket_unauthenticated_error.h"
#include "domain/lottery/lottery_ticket_unknown_error.h"
#include "domain/lottery/no_internet_connection_error.h"
#include "domain/preferences/anonymous_installation_id.h"
#include "fakes/fake_app_config.h"
#include "fakes/fake_firebase_auth.h"
#include "fakes/fake_responses.h"
#include "fakes/fixed_connectivity_checker.h"
#include "fakes/recording_error_log.h"
#include "infrastructure/backend/rest_functions_service.h"
#include "infrastructure/lottery/firebase_retrieve_winning_ticket_service.h"
#include "support/fake_http_server.h"
#include "support/wait_for.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;

// Returns a fixed id, or throws when fails is set, so a test can make the preference read fail.
class FixedAnonymousId : public AnonymousInstallationId {
public:
    QString value() override {
        if (fails)
            throw std::runtime_error("the preference store is unreadable");
        return QStringLiteral("installation-7");
    }

    bool fails = false;
};

class FirebaseRetrieveWinningTicketServiceTest : public ::testing::Test {
protected:
    // The base URL carries the /api prefix that the path check expects before
    // /v2/lotteryTicketLookUp.
    FirebaseRetrieveWinningTicketServiceTest() {
        config->values.insert(QStringLiteral("rest_base_url"), server.url(QStringLiteral("/api")).toString());
        answer(test::FakeResponse::json(R"({"winningRow":{"numbers":[1,2,3,4,5],"complementary":6}})"));
    }

    // Every request from then on gets this same response, whatever it asks.
    void answer(test::FakeResponse response) {
        server.setHandler([response](const test::RecordedRequest&) { return response; });
    }

    // Looks up a ticket drawn at midnight on 9 March 2024, with no numbers of its own, and returns
    // the row the service parsed.
    LotteryTicketRow lookUp(LotteryTicketType game = LotteryTicketType::megamillions) {
        return test::waitFor(service.execute(LotteryTicket(game, DateTime::local(2024, 3, 9), {})));
    }

    // The name of the error the lookup fails with.
    std::string failure() {
        try {
            lookUp();
        } catch (const AppException& error) {
            return error.what();
        }
        return "no failure";
    }

    test::FakeHttpServer server;
    std::shared_ptr<test::FakeAppConfig> config = std::make_shared<test::FakeAppConfig>();
    test::FakeFirebaseAuth auth;
    std::shared_ptr<FixedAnonymousId> anonymousId = std::make_shared<FixedAnonymousId>();
    std::shared_ptr<test::RecordingErrorLog> errorLog = std::make_shared<test::RecordingErrorLog>();
    std::shared_ptr<test::FixedConnectivityChecker> connectivity = std::make_shared<test::FixedConnectivityChecker>();
    // The 300 ms given to the REST service is well under the 2 s delay used below, and that
    // delayed case must end as NoInternetConnectionError.
    FirebaseRetrieveWinningTicketService service{std::make_shared<RestFunctionsService>(config, auth, 300ms), anonymousId,
                                                 errorLog, connectivity};
};

// The body must hold exactly these three keys. The provider is the game's lower-case name, and the
// date is local ISO time with milliseconds and no zone, so midnight reads 2024-03-09T00:00:00.000.
TEST_F(FirebaseRetrieveWinningTicketServiceTest, SendsTheThreeKeysOfTheTicket) {
    const QList<std::pair<LotteryTicketType, QString>> games{{LotteryTicketType::megamillions, "megamillions"},
                                                            {LotteryTicketType::powerball, "powerball"}};
    for (const auto& [game, provider] : games) {
        EXPECT_EQ(lookUp(game), LotteryTicketRow({1, 2, 3, 4, 5}, 6));
        const test::RecordedRequest& request = server.requests().last();
        EXPECT_EQ(request.url.path(), QStringLiteral("/api/v2/lotteryTicketLookUp"));
        const QJsonObject sent = QJsonDocument::fromJson(request.body).object();
        EXPECT_EQ(sent.keys(), QStringList({"drawingDate", "lotteryTicketProvider", "rcUserId"}));
        EXPECT_EQ(sent.value("rcUserId").toString(), QStringLiteral("installation-7"));
        EXPECT_EQ(sent.value("lotteryTicketProvider").toString(), provider);
        EXPECT_EQ(sent.value("drawingDate").toString(), QStringLiteral("2024-03-09T00:00:00.000"));
    }

    // A time with 6 ms shows the milliseconds padded to three digits, as .006.
    test::waitFor(service.execute(LotteryTicket(LotteryTicketType::powerball, DateTime::local(2024, 3, 9, 18, 4, 5, 6), {})));
    EXPECT_EQ(QJsonDocument::fromJson(server.requests().last().body).object().value("drawingDate").toString(),
              QStringLiteral("2024-03-09T18:04:05.006"));
    EXPECT_TRUE(errorLog->errors.isEmpty());
}

// An object winningRow is accepted even when it is empty or holds nulls, giving a default row, and
// a missing complementary stays unset. No winningRow or a non-object one, string or fractional
// numbers, values outside 0 to 99, or six numbers must all fail as LotteryTicketUnknownError with
// one log entry. One number alone is accepted, and 0 and 99 are accepted bounds.
TEST_F(FirebaseRetrieveWinningTicketServiceTest, ReadsTheWinningRowOfTheAnswer) {
    struct Case {
        QByteArray answer;
        std::optional<LotteryTicketRow> row;  // none: logged and LotteryTicketUnknownError
    };
    const QList<Case> cases{
        {R"({"winningRow":{"numbers":[1,2,3,4,5],"complementary":6}})", LotteryTicketRow({1, 2, 3, 4, 5}, 6)},
        {R"({"winningRow":{}})", LotteryTicketRow()},
        {R"({"winningRow":{"numbers":null,"complementary":null}})", LotteryTicketRow()},
        {R"({"winningRow":{"numbers":[7]}})", LotteryTicketRow({7}, std::nullopt)},
        {R"({})", std::nullopt},
        {R"({"winningRow":null})", std::nullopt},
        {R"({"winningRow":[1,2]})", std::nullopt},
        {R"({"winningRow":{"numbers":["1","2","3","4","5"],"complementary":6}})", std::nullopt},
        {R"({"winningRow":{"numbers":[1,2,3,4,5.5],"complementary":6}})", std::nullopt},
        {R"({"winningRow":{"numbers":[1,2,3,4,5],"complementary":"6"}})", std::nullopt},
        {R"({"winningRow":{"numbers":"1 2 3 4 5"}})", std::nullopt},
        {R"([1,2,3])", std::nullopt},
        {R"({"winningRow":{"numbers":[0,99,3,4,5],"complementary":99}})", LotteryTicketRow({0, 99, 3, 4, 5}, 99)},
        // Beyond two digits, or below zero: no wrapping into a number that would match a ticket.
        {R"({"winningRow":{"numbers":[4294967297,4294967298,4294967299,4294967300,4294967301],"complementary":6}})",
         std::nullopt},
        {R"({"winningRow":{"numbers":[1,2,3,4,5],"complementary":4294967302}})", std::nullopt},
        {R"({"winningRow":{"numbers":[1,2,3,4,100],"complementary":6}})", std::nullopt},
        {R"({"winningRow":{"numbers":[-1,2,3,4,5],"complementary":6}})", std::nullopt},
        {R"({"winningRow":{"numbers":[1,2,3,4,5,6],"complementary":7}})", std::nullopt},
    };
    for (const Case& c : cases) {
        // Cleared for each case so the count covers only this answer.
        errorLog->errors.clear();
        answer(test::FakeResponse::json(c.answer));
        if (c.row) {
            EXPECT_EQ(lookUp(), *c.row) << c.answer.toStdString();
            EXPECT_TRUE(errorLog->errors.isEmpty());
        } else {
            EXPECT_EQ(failure(), "LotteryTicketUnknownError") << c.answer.toStdString();
            EXPECT_EQ(errorLog->errors.size(), 1) << c.answer.toStdString();
        }
    }
}

// Status 400, 429 and 401 map to their own errors, and 403 to the API connection error. A 503 with
// either listed code, a 500 whose message matches the lost-connection text exactly, or the delayed
// answer all mean no internet. A trailing period breaks that match and gives unknown, a
// resource-exhausted code wins over the message, and the remaining statuses are unknown.
TEST_F(FirebaseRetrieveWinningTicketServiceTest, TransportFailuresMapToTheirErrorsAndAreLoggedOnce) {
    struct Case {
        test::FakeResponse response;
        std::string error;
    };
    const QList<Case> cases{
        {test::FakeResponse::json("", 400), "LotteryTicketInvalidArgumentsError"},
        {test::FakeResponse::json("", 429), "LotteryTicketQuotaExceededError"},
        {test::FakeResponse::json("", 401), "LotteryTicketUnauthenticatedError"},
        {test::FakeResponse::json("", 403), "LotteryTicketApiConnectionError"},
        {test::FakeResponse::json(R"({"code":"-1005"})", 503), "NoInternetConnectionError"},
        {test::FakeResponse::json(R"({"code":"-1009"})", 503), "NoInternetConnectionError"},
        {test::FakeResponse::json(R"({"code":"internal","error":"The network connection was lost"})", 500),
         "NoInternetConnectionError"},
        {test::FakeResponse::json(R"({"code":"internal","error":"The network connection was lost."})", 500),
         "LotteryTicketUnknownError"},
        {test::FakeResponse::json(R"({"code":"resource-exhausted","error":"The network connection was lost"})", 500),
         "LotteryTicketQuotaExceededError"},
        {test::FakeResponse::json("", 500), "LotteryTicketUnknownError"},
        {test::FakeResponse::json("", 404), "LotteryTicketUnknownError"},
        {test::delayed(test::FakeResponse::json("{}"), 2s), "NoInternetConnectionError"},
    };
    for (const Case& c : cases) {
        errorLog->errors.clear();
        answer(c.response);
        EXPECT_EQ(failure(), c.error) << c.response.status << ' ' << c.response.body.toStdString();
        // Each failure leaves exactly one log entry.
        EXPECT_EQ(errorLog->errors.size(), 1) << c.response.status << ' ' << c.response.body.toStdString();
    }
}

// A failing id read counts as unknown and is logged, and no request reaches the server, so the id
// is read before anything is sent.
TEST_F(FirebaseRetrieveWinningTicketServiceTest, AnUnreadableInstallationIdIsLoggedAndUnknown) {
    anonymousId->fails = true;
    EXPECT_EQ(failure(), "LotteryTicketUnknownError");
    EXPECT_EQ(errorLog->errors.size(), 1);
    EXPECT_TRUE(server.requests().isEmpty());
}

// Without a connection the lookup fails before sending and, unlike the other failures, writes
// nothing to the log.
TEST_F(FirebaseRetrieveWinningTicketServiceTest, OfflineSendsNothingAndLogsNothing) {
    connectivity->connected = false;
    EXPECT_EQ(failure(), "NoInternetConnectionError");
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(errorLog->errors.isEmpty());
}

}  // namespace
