/*
 * Tests RatingService through its public calls, using real key-value and session storage over a
 * temporary preferences file and fakes for connectivity, remote config, analytics, the store
 * prompt and the modal. Every service a test builds shares the fixture's collaborators, so storage
 * written before service() is what the service reads. Assigning `version` between prompts acts as
 * an app update, because the version callback reads the member each time the service asks.
 * prompt() requires shouldShow() to be true before execute(). settle() then lets posted work
 * finish before the test reads storage or analytics.
 */
#include "application/rating/rating_service.h"
#include "core/storage/core_local_storage.h"
#include "fakes/fake_app_config.h"
#include "fakes/fixed_connectivity_checker.h"
#include "fakes/recording_analytics.h"
#include "infrastructure/preferences/key_value_local_storage_service.h"
#include "infrastructure/preferences/session_storage_service.h"
#include "fakes/recording_rating_modal_presenter.h"
#include "platform/review/store_review.h"
#include "support/settle.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A store prompt that may be there or not, and counts its requests.
class CountingStoreReview : public StoreReview {
public:
    // The answer is read from `available` at call time, so a test can switch the store prompt off
    // before building the service.
    QCoro::Task<bool> isAvailable() override { co_return available; }
    // The tests compare this count to tell whether the store prompt path was taken, apart from the
    // quota and analytics it also writes.
    QCoro::Task<> requestReview() override {
        ++requests;
        co_return;
    }

    bool available = true;
    int requests = 0;
};

// The installed version, read at the time of the call. A coroutine of its own: a capturing
// coroutine lambda read its capture wrongly once stored in the service.
QCoro::Task<QString> installed(QString version) {
    co_return version;
}

// A modal that finishes at once, as a user sending the form would.
class FinishingModal : public RatingModalPresenter {
public:
    // Records the moment it is given, then awaits the completion before returning. Any work the
    // service ties to completion has therefore run by the time execute() is done.
    QCoro::Task<> show(RatingMoment moment, Completion onCompleted) override {
        moments.append(moment);
        co_await onCompleted();
    }

    QList<RatingMoment> moments;
};

class RatingServiceTest : public ::testing::Test {
protected:
    // The constructor body runs after all members are built, so core exists here, and it must be
    // initialised before storage is read. The prompt switch starts as "true", so only the tests
    // that set it otherwise see it off.
    RatingServiceTest() {
        test::waitFor(core.init());
        config->values[QStringLiteral("review_prompt_enabled")] = QStringLiteral("true");
    }

    // With no modal given, a recording presenter is used. The version callback captures `this` and
    // reads `version` when called, not when the service is built.
    std::unique_ptr<RatingService> service(std::shared_ptr<RatingModalPresenter> modal = nullptr) {
        return std::make_unique<RatingService>(RatingService::Collaborators{
            connectivity, session, storage, config, analytics, storeReview,
            modal ? modal : std::make_shared<RecordingRatingModalPresenter>(),
            [this] { return installed(version); }});
    }

    // A new session of the app: the session flags are reset at start.
    void newSession() { test::waitFor(session->resetSessionFlags()); }

    // ASSERT_TRUE in a helper only returns from the helper on failure. The calling test keeps
    // running, and its later checks report the consequences.
    void prompt(RatingService& rating, RatingMoment moment = RatingMoment::after_scan_qr) {
        ASSERT_TRUE(test::waitFor(rating.shouldShow()));
        test::waitFor(rating.execute(true, moment));
        test::settle();
    }

    // Members are built in declaration order: the folder before core's file path, core before the
    // storage over it, and storage before the session service over storage.
    test::TempFolder folder;
    CoreLocalStorage core{folder.filePath(QStringLiteral("preferences.json"))};
    std::shared_ptr<LocalStorageService> storage = std::make_shared<KeyValueLocalStorageService>(core);
    std::shared_ptr<SessionStorageService> session = std::make_shared<SessionStorageService>(storage);
    std::shared_ptr<test::FixedConnectivityChecker> connectivity = std::make_shared<test::FixedConnectivityChecker>();
    std::shared_ptr<test::FakeAppConfig> config = std::make_shared<test::FakeAppConfig>();
    std::shared_ptr<test::RecordingAnalytics> analytics = std::make_shared<test::RecordingAnalytics>();
    std::shared_ptr<CountingStoreReview> storeReview = std::make_shared<CountingStoreReview>();
    QString version = QStringLiteral("1.2.0");
};

// One prompt on empty storage stores the installed version under VERSION_KEY and a count of 1
// under VERSION_QUOTA, and sets promptReviews for the session. After that, shouldShow() is false
// until a new session. The single analytics event maps after_scan_barcode to the trigger text
// "Barcode result found".
TEST_F(RatingServiceTest, TheFirstPromptOfANewInstallationStartsTheVersionCountAndClosesTheSession) {
    auto rating = service();
    prompt(*rating, RatingMoment::after_scan_barcode);

    EXPECT_EQ(storeReview->requests, 1);
    EXPECT_EQ(storage->readString(QStringLiteral("VERSION_KEY")), QStringLiteral("1.2.0"));
    EXPECT_EQ(storage->readInt(QStringLiteral("VERSION_QUOTA")), 1);
    EXPECT_TRUE(session->readSessionFlag(SessionFlags::promptReviews));
    EXPECT_FALSE(test::waitFor(rating->shouldShow()));
    ASSERT_EQ(analytics->events.size(), 1);
    EXPECT_EQ(analytics->events[0].name, QStringLiteral("show_rating_modal"));
    EXPECT_EQ(analytics->events[0].parameters->value(QStringLiteral("rating_modal_trigger")).toText(),
              QStringLiteral("Barcode result found"));
}

// Three sessions raise the count 1, 2, 3. From then on the quota is reached, and a fresh session
// shows nothing. After the version changes to 1.3.0, shouldShow() passes again without a new
// session, and the count restarts at 1 under the new version key.
TEST_F(RatingServiceTest, ThreePromptsEndTheVersionUntilTheAppIsUpdated) {
    auto rating = service();
    for (int session = 0; session < 3; ++session) {
        newSession();
        prompt(*rating);
    }
    EXPECT_TRUE(rating->hasReachedQuotaInVersion());
    newSession();
    EXPECT_FALSE(test::waitFor(rating->shouldShow()));

    version = QStringLiteral("1.3.0");
    prompt(*rating);
    EXPECT_EQ(storage->readString(QStringLiteral("VERSION_KEY")), QStringLiteral("1.3.0"));
    EXPECT_EQ(storage->readInt(QStringLiteral("VERSION_QUOTA")), 1);
}

// A stored count of qint64 max under the current version does not count as reached. The next
// prompt writes 1, not max plus one.
TEST_F(RatingServiceTest, ACountOutOfRangeStartsAgainFromZero) {
    test::waitFor(storage->write(QStringLiteral("VERSION_KEY"), QStringLiteral("1.2.0")));
    test::waitFor(storage->write(QStringLiteral("VERSION_QUOTA"), std::numeric_limits<qint64>::max()));
    auto rating = service();
    EXPECT_FALSE(rating->hasReachedQuotaInVersion());
    prompt(*rating);
    EXPECT_EQ(storage->readInt(QStringLiteral("VERSION_QUOTA")), 1);
}

// Three conditions each block the prompt on their own: being offline, the switch at "false", and a
// sent form. The synchronous shouldShowInternal() agrees for the switch and for the sent form.
// Restoring the switch to "true" shows that the switch alone was blocking.
TEST_F(RatingServiceTest, NothingIsDueOfflineWhenSwitchedOffOrOnceTheFormWasSent) {
    auto rating = service();
    connectivity->connected = false;
    EXPECT_FALSE(test::waitFor(rating->shouldShow()));
    connectivity->connected = true;

    config->values[QStringLiteral("review_prompt_enabled")] = QStringLiteral("false");
    EXPECT_FALSE(test::waitFor(rating->shouldShow()));
    EXPECT_FALSE(rating->shouldShowInternal());
    config->values[QStringLiteral("review_prompt_enabled")] = QStringLiteral("true");
    EXPECT_TRUE(test::waitFor(rating->shouldShow()));

    test::waitFor(storage->write(QStringLiteral("REVIEW_FORM_SUBMITTED"), true));
    EXPECT_TRUE(rating->formIsSubmitted());
    EXPECT_FALSE(test::waitFor(rating->shouldShow()));
    EXPECT_FALSE(rating->shouldShowInternal());
}

// With the store prompt unavailable, an automatic moment writes no count and logs nothing.
// requested_by_user still counts: the count becomes 1, the session flag is set and the trigger is
// "Settings button". The store prompt is still never requested.
TEST_F(RatingServiceTest, WithoutTheStorePromptOnlyTheRequestFromSettingsCounts) {
    storeReview->available = false;
    auto rating = service();
    test::waitFor(rating->execute(true, RatingMoment::after_create_qr));
    test::settle();
    EXPECT_FALSE(storage->hasData(QStringLiteral("VERSION_QUOTA")));
    EXPECT_TRUE(analytics->events.isEmpty());

    test::waitFor(rating->execute(true, RatingMoment::requested_by_user));
    test::settle();
    EXPECT_EQ(storeReview->requests, 0);
    EXPECT_EQ(storage->readInt(QStringLiteral("VERSION_QUOTA")), 1);
    EXPECT_TRUE(session->readSessionFlag(SessionFlags::promptReviews));
    ASSERT_EQ(analytics->events.size(), 1);
    EXPECT_EQ(analytics->events[0].parameters->value(QStringLiteral("rating_modal_trigger")).toText(),
              QStringLiteral("Settings button"));
}

// execute(false, after_share) hands the modal requested_by_user, while analytics keeps the
// original trigger "Export read code". Online, the finished modal writes a count of 1. Offline,
// the modal still opens, making two moments, but the count stays at 1.
TEST_F(RatingServiceTest, TheInAppModalIsAskedForByUserAndCountsOnlyWhenOnline) {
    auto modal = std::make_shared<FinishingModal>();
    auto rating = service(modal);
    test::waitFor(rating->execute(false, RatingMoment::after_share));
    test::settle();
    ASSERT_EQ(modal->moments, QList<RatingMoment>{RatingMoment::requested_by_user});
    EXPECT_EQ(analytics->events[0].parameters->value(QStringLiteral("rating_modal_trigger")).toText(),
              QStringLiteral("Export read code"));
    EXPECT_EQ(storage->readInt(QStringLiteral("VERSION_QUOTA")), 1);

    connectivity->connected = false;
    test::waitFor(rating->execute(false, RatingMoment::requested_by_user));
    test::settle();
    EXPECT_EQ(modal->moments.size(), 2);
    EXPECT_EQ(storage->readInt(QStringLiteral("VERSION_QUOTA")), 1);
}

// Here the count is never written; it appears only in the test whose modal runs its completion.
TEST_F(RatingServiceTest, TheStandInModalRecordsTheRequest) {
    auto modal = std::make_shared<RecordingRatingModalPresenter>();
    auto rating = service(modal);
    test::waitFor(rating->execute(false, RatingMoment::requested_by_user));
    EXPECT_EQ(modal->requests, QList<RatingMoment>{RatingMoment::requested_by_user});
    EXPECT_FALSE(storage->hasData(QStringLiteral("VERSION_QUOTA")));
}

// The switch is on at first. After a sent form and one execute(), it reads off.
TEST_F(RatingServiceTest, ThePromptSwitchFollowsTheSentFormAfterAPrompt) {
    auto rating = service();
    EXPECT_TRUE(rating->promptEnabled());
    test::waitFor(storage->write(QStringLiteral("REVIEW_FORM_SUBMITTED"), true));
    test::waitFor(rating->execute(true, RatingMoment::requested_by_user));
    EXPECT_FALSE(rating->promptEnabled());
}

}  // namespace
