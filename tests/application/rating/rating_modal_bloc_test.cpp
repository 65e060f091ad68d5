/*
 * Tests the rating modal's state holder wired to real storage, a real rating service and a real
 * review sender that posts JSON over REST to a local fake HTTP server. select() picks a rating
 * index and send() submits it with a completion callback that counts its calls; each waits until
 * the holder is idle. Results are read from the holder's state, the last request body the server
 * received, the persisted form-submitted flag, the store prompt's request count, analytics and the
 * error log. The fixture's constructor points the REST base URL at the server and has it answer
 * success by default.
 */
#include "application/rating/rating_modal_bloc.h"
#include "application/rating/rating_service.h"
#include "core/storage/core_local_storage.h"
#include "domain/preferences/anonymous_installation_id.h"
#include "fakes/fake_app_config.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_firebase_auth.h"
#include "fakes/fixed_connectivity_checker.h"
#include "fakes/recording_analytics.h"
#include "fakes/recording_error_log.h"
#include "infrastructure/backend/rest_functions_service.h"
#include "infrastructure/preferences/key_value_local_storage_service.h"
#include "infrastructure/preferences/session_storage_service.h"
#include "infrastructure/rating/firebase_send_review_service.h"
#include "fakes/recording_rating_modal_presenter.h"
#include "platform/review/store_review.h"
#include "support/fake_http_server.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Answers availability from its flag and counts prompt requests without showing anything.
class CountingStoreReview : public StoreReview {
public:
    QCoro::Task<bool> isAvailable() override { co_return available; }
    QCoro::Task<> requestReview() override {
        ++requests;
        co_return;
    }
    bool available = true;
    int requests = 0;
};

class FixedInstallationId : public AnonymousInstallationId {
public:
    // A fixed id keeps the posted payloads the same from run to run.
    QString value() override { return QStringLiteral("install-9"); }
};

// The sender and the rating service both read this same installed version.
QCoro::Task<QString> installedVersion() {
    co_return QStringLiteral("2.0.0");
}

// The counter is held through a shared pointer, so the coroutine handed to the holder keeps it
// alive and the test reads the same count.
QCoro::Task<> countCompletion(std::shared_ptr<int> completions) {
    ++*completions;
    co_return;
}

// The modal's state holder over the real preference store, the real review prompt and the real
// sender, which posts to a local server through the REST transport.
class RatingModalBlocTest : public ::testing::Test {
protected:
    RatingModalBlocTest() {
        test::waitFor(core.init());
        functionsConfig->values.insert(QStringLiteral("rest_base_url"), server.url(QStringLiteral("/api")).toString());
        // By default every request succeeds, so only the refusal test has to install another
        // handler.
        server.setHandler([](const test::RecordedRequest&) { return test::FakeResponse::json(R"({"ok":true})"); });
    }

    void select(int index) {
        bloc.add(RatingModalSelectRating{index});
        test::waitUntil([this] { return bloc.isIdle(); });
    }

    void send(int retryCount = 0) {
        bloc.add(RatingModalSendRating{[this] { return countCompletion(completions); }, RatingMoment::requested_by_user,
                                       retryCount});
        test::waitUntil([this] { return bloc.isIdle(); });
    }

    QJsonObject lastPayload() const {
        // Answers an empty object when nothing was posted, so value lookups yield defaults instead
        // of failing.
        return server.requests().isEmpty() ? QJsonObject() : QJsonDocument::fromJson(server.requests().last().body).object();
    }

    // A missing key counts as not submitted.
    bool formSubmitted() const { return storage->readBool(QStringLiteral("REVIEW_FORM_SUBMITTED")).value_or(false); }

    test::ScopedFakeClock clock;
    test::TempFolder folder;
    CoreLocalStorage core{folder.filePath(QStringLiteral("preferences.json"))};
    std::shared_ptr<LocalStorageService> storage = std::make_shared<KeyValueLocalStorageService>(core);
    std::shared_ptr<SessionStorageService> session = std::make_shared<SessionStorageService>(storage);
    std::shared_ptr<test::FakeAppConfig> config = std::make_shared<test::FakeAppConfig>();
    std::shared_ptr<test::FakeAppConfig> functionsConfig = std::make_shared<test::FakeAppConfig>();
    std::shared_ptr<test::FixedConnectivityChecker> connectivity = std::make_shared<test::FixedConnectivityChecker>();
    std::shared_ptr<test::RecordingAnalytics> analytics = std::make_shared<test::RecordingAnalytics>();
    std::shared_ptr<test::RecordingErrorLog> errorLog = std::make_shared<test::RecordingErrorLog>();
    std::shared_ptr<CountingStoreReview> storeReview = std::make_shared<CountingStoreReview>();
    test::FakeHttpServer server;
    test::FakeFirebaseAuth auth;
    std::shared_ptr<int> completions = std::make_shared<int>(0);
    // Declared last so that every collaborator it takes has already been built, since members
    // initialise in declaration order.
    RatingModalBloc bloc{RatingModalBloc::Collaborators{
        connectivity, storage,
        std::make_shared<FirebaseSendReviewService>(std::make_shared<RestFunctionsService>(functionsConfig, auth, 10s),
                                                    std::make_shared<FixedInstallationId>(), errorLog, installedVersion),
        errorLog,
        std::make_shared<RatingService>(RatingService::Collaborators{
            connectivity, session, storage, config, analytics, storeReview,
            std::make_shared<RecordingRatingModalPresenter>(), installedVersion}),
        analytics, storeReview}};
};

TEST_F(RatingModalBlocTest, AHighScoreIsSentThenTheStoresPromptIsAskedFor) {
    // Index 4 is sent as score 5, one above the index. A high score posts an empty message, logs
    // one send_rating event, asks the store prompt once, leaves the form flag unset and runs the
    // completion once.
    select(4);
    send();
    EXPECT_EQ(bloc.state(), RatingModalState(RatingModalIsSendingSuccess{}));
    EXPECT_EQ(lastPayload().value("score").toInt(), 5);
    EXPECT_EQ(lastPayload().value("message").toString(), QString());
    ASSERT_EQ(analytics->events.size(), 1);
    EXPECT_EQ(analytics->events[0].name, QStringLiteral("send_rating"));
    EXPECT_EQ(analytics->events[0].parameters, ValueMap({{QStringLiteral("rating_score"), 5}}));
    EXPECT_EQ(storeReview->requests, 1);
    EXPECT_FALSE(formSubmitted());
    EXPECT_EQ(*completions, 1);
}

TEST_F(RatingModalBlocTest, TheStoresPromptWaitsForItsQuotaAndItsAvailability) {
    // The neither of the two sends below asks for the store prompt. The first runs with the stored
    // version quota at 3; the second runs with it at 0 but with the store reporting itself
    // unavailable.
    test::waitFor(storage->write(QStringLiteral("VERSION_KEY"), QStringLiteral("2.0.0")));
    test::waitFor(storage->write(QStringLiteral("VERSION_QUOTA"), 3));
    select(3);
    send();
    storeReview->available = false;
    test::waitFor(storage->write(QStringLiteral("VERSION_QUOTA"), 0));
    send();
    EXPECT_EQ(storeReview->requests, 0);
    EXPECT_EQ(bloc.state(), RatingModalState(RatingModalIsSendingSuccess{}));
}

TEST_F(RatingModalBlocTest, ALowScoreSendsItsOpinionAndEndsThePrompts) {
    // Index 1 is sent as score 2 with the opinion as message. The user-requested moment is posted
    // as the origin text, and the form flag is stored instead of asking the store prompt.
    select(1);
    bloc.setOpinion(QStringLiteral("Too many steps"));
    send();
    EXPECT_EQ(lastPayload().value("score").toInt(), 2);
    EXPECT_EQ(lastPayload().value("message").toString(), QStringLiteral("Too many steps"));
    EXPECT_EQ(lastPayload().value("origin").toString(), QStringLiteral("From drawer"));
    EXPECT_TRUE(formSubmitted());
    EXPECT_EQ(storeReview->requests, 0);
    EXPECT_EQ(bloc.state(), RatingModalState(RatingModalIsSendingSuccess{}));
}

TEST_F(RatingModalBlocTest, AHighScoreClearsTheOpinion) {
    select(1);
    bloc.setOpinion(QStringLiteral("meh"));
    // Moving to a high score clears the opinion, and it stays empty when the score goes back down.
    select(3);
    EXPECT_EQ(bloc.opinion(), QString());
    select(1);
    EXPECT_EQ(bloc.opinion(), QString());
    EXPECT_EQ(bloc.rating(), 1);
}

TEST_F(RatingModalBlocTest, OfflineNothingIsSentUntilARetryOnline) {
    connectivity->connected = false;
    select(4);
    send();
    // Offline, the state carries the retry count that was passed, here 0. Nothing is posted and
    // nothing is logged.
    EXPECT_EQ(bloc.state(), RatingModalState(RatingModalNoInternetConnection{0}));
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(errorLog->errors.isEmpty());

    connectivity->connected = true;
    // Retrying with count 1 once online posts exactly one request.
    send(1);
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_EQ(bloc.state(), RatingModalState(RatingModalIsSendingSuccess{}));
}

TEST_F(RatingModalBlocTest, AReviewTheBackendRefusedIsNotReportedAsSent) {
    // A 500 answer with an error body makes the send fail. The form flag stays unset, the
    // completion never runs and no analytics event is logged.
    server.setHandler([](const test::RecordedRequest&) { return test::FakeResponse::json(R"({"error":"down"})", 500); });
    select(0);
    bloc.setOpinion(QStringLiteral("Crashes"));
    send();
    EXPECT_EQ(bloc.state(), RatingModalState(RatingModalIsSendingFailed{}));
    EXPECT_FALSE(formSubmitted());
    EXPECT_EQ(*completions, 0);
    // One failure, one report: the backend's, not a second one for the review it lost.
    ASSERT_EQ(errorLog->errors.size(), 1);
    EXPECT_TRUE(errorLog->errors.first().contains(QStringLiteral("down"))) << errorLog->errors.first().toStdString();
    EXPECT_TRUE(analytics->events.isEmpty());

    // Going back to the form keeps the chosen index and the opinion. A resend against an empty
    // JSON answer then succeeds, stores the flag and runs the completion.
    bloc.add(RatingModalBackToForm{});
    test::waitUntil([this] { return bloc.isIdle(); });
    EXPECT_EQ(bloc.state(), RatingModalState(RatingModalAvailable{}));
    EXPECT_EQ(bloc.rating(), 0);
    EXPECT_EQ(bloc.opinion(), QStringLiteral("Crashes"));
    server.setHandler([](const test::RecordedRequest&) { return test::FakeResponse::json(R"({})"); });
    send();
    EXPECT_TRUE(formSubmitted());
    EXPECT_EQ(*completions, 1);
}

}  // namespace
