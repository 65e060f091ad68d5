/*
 * Tests the settings screen's view companion: sharing the app with an invite link, and the rating
 * button. The invite link comes from HeldLink, whose coroutine waits until the test completes its
 * completer and then either throws or returns a URL. This lets a test control when the link
 * arrives and whether it fails. Rating goes through a real RatingService, wired to a review prompt
 * that reports it is unavailable and a modal that records each moment it is shown.
 */
#include "application/settings/settings_screen_view_companion.h"

#include "application/rating/rating_service.h"
#include "core/async/completer.h"
#include "core/config/service_configuration.h"
#include "core/storage/core_local_storage.h"
#include "domain/rating/rating_modal_presenter.h"
#include "fakes/fake_app_config.h"
#include "fakes/fixed_connectivity_checker.h"
#include "fakes/reading_share_sheet.h"
#include "fakes/recording_analytics.h"
#include "fakes/recording_error_log.h"
#include "infrastructure/preferences/key_value_local_storage_service.h"
#include "infrastructure/preferences/session_storage_service.h"
#include "infrastructure/sharing/device_share_app_service.h"
#include "platform/review/store_review.h"
#include "support/settle.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class UnavailableReview : public StoreReview {
public:
    // Always unavailable, so the tests never reach a real store review.
    QCoro::Task<bool> isAvailable() override { co_return false; }
    QCoro::Task<> requestReview() override { co_return; }
};

class RecordingModal : public RatingModalPresenter {
public:
    // Records each moment instead of showing anything; the completion callback is ignored.
    QCoro::Task<> show(RatingMoment moment, Completion) override {
        moments << moment;
        co_return;
    }
    QList<RatingMoment> moments;
};

// The invite link answers when the test lets it, or fails.
struct HeldLink {
    std::shared_ptr<Completer> answer = std::make_shared<Completer>();
    bool fails = false;

    // Takes the completer and flag by value, so the running coroutine does not depend on the
    // HeldLink that created it.
    static QCoro::Task<QString> wait(std::shared_ptr<Completer> answer, bool fails) {
        co_await Completer::future(answer);
        if (fails)
            throw std::runtime_error("the attribution service made no link");
        co_return QStringLiteral("https://store.example/tivora");
    }
};

class SettingsScreenViewCompanionTest : public ::testing::Test {
protected:
    // A new companion per call; the link lambda reads link.fails when the companion calls it, so a
    // test sets fails before calling shareApp.
    SettingsScreenViewCompanion companion() {
        const auto session = std::make_shared<SessionStorageService>(storage);
        auto rating = std::make_shared<RatingService>(RatingService::Collaborators{
            std::make_shared<test::FixedConnectivityChecker>(), session, storage, config, analytics,
            std::make_shared<UnavailableReview>(), modal,
            [] { return []() -> QCoro::Task<QString> { co_return QStringLiteral("1.0.0"); }(); }});
        return SettingsScreenViewCompanion(config, rating, std::make_shared<DeviceShareAppService>(sheet), errorLog,
                                           [this] { return HeldLink::wait(link.answer, link.fails); });
    }

    test::TempFolder folder;
    CoreLocalStorage preferences{folder.filePath(QStringLiteral("preferences.json"))};
    std::shared_ptr<LocalStorageService> storage = std::make_shared<KeyValueLocalStorageService>(preferences);
    std::shared_ptr<test::FakeAppConfig> config = std::make_shared<test::FakeAppConfig>();
    std::shared_ptr<test::RecordingAnalytics> analytics = std::make_shared<test::RecordingAnalytics>();
    std::shared_ptr<test::RecordingErrorLog> errorLog = std::make_shared<test::RecordingErrorLog>();
    std::shared_ptr<test::ReadingShareSheet> sheet = std::make_shared<test::ReadingShareSheet>();
    std::shared_ptr<RecordingModal> modal = std::make_shared<RecordingModal>();
    HeldLink link;
};

TEST_F(SettingsScreenViewCompanionTest, SharesTheSubjectTheBodyAndTheInviteLink) {
    auto settings = companion();
    QQuickItem row;
    // The second argument becomes the subject: the expected text is the subject, a blank line, the
    // body, a newline, then the link.
    auto sharing = settings.shareApp(&row, QStringLiteral("Create and scan any QR code"),
                                     QStringLiteral("Tivora has been shared with you! "));
    link.answer->complete();
    test::waitFor(std::move(sharing));

    ASSERT_EQ(sheet->requests.size(), 1);
    EXPECT_EQ(sheet->requests[0].text, QStringLiteral("Tivora has been shared with you! \n\nCreate and scan any QR code\n"
                                                      "https://store.example/tivora"));
    EXPECT_EQ(sheet->requests[0].subject, QStringLiteral("Tivora has been shared with you! "));
}

TEST_F(SettingsScreenViewCompanionTest, NothingIsSharedOnceTheScreenLeftWhileTheLinkWasMade) {
    auto settings = companion();
    auto* row = new QQuickItem;
    auto sharing = settings.shareApp(row, QStringLiteral("body"), QStringLiteral("subject"));
    // Lets pending work run before the row is deleted while the link is still held.
    test::settle();
    // Deleting the row while the link is pending must stop the share, even though the link still
    // arrives afterwards.
    delete row;
    link.answer->complete();
    test::waitFor(std::move(sharing));
    EXPECT_TRUE(sheet->requests.isEmpty());
}

TEST_F(SettingsScreenViewCompanionTest, AFailedLinkIsLoggedAndTheTextSharedWithoutIt) {
    auto settings = companion();
    // Set before shareApp, so the link lambda passes true to the coroutine when the companion
    // calls it.
    link.fails = true;
    QQuickItem row;
    auto sharing = settings.shareApp(&row, QStringLiteral("body"), QStringLiteral("subject"));
    link.answer->complete();
    test::waitFor(std::move(sharing));

    ASSERT_EQ(sheet->requests.size(), 1);
    // Without a link the text ends at the body: there is no trailing newline and no URL.
    EXPECT_EQ(sheet->requests[0].text, QStringLiteral("subject\n\nbody"));
    ASSERT_EQ(errorLog->errors.size(), 1);
    // The logged error carries the text of the exception that HeldLink threw.
    EXPECT_TRUE(errorLog->errors[0].contains(QStringLiteral("no link"))) << errorLog->errors[0].toStdString();
}

TEST_F(SettingsScreenViewCompanionTest, RatingOpensTheStorePromptAtZeroAndTheAppsModalOtherwise) {
    auto settings = companion();
    // The config value is not set yet, so the app's modal is not shown; one analytics event
    // records that the Settings button triggered the rating.
    test::waitFor(settings.rateApp());
    EXPECT_TRUE(modal->moments.isEmpty());
    ASSERT_EQ(analytics->events.size(), 1);
    EXPECT_EQ(analytics->events[0].parameters, ValueMap({{QStringLiteral("rating_modal_trigger"), "Settings button"}}));

    // Setting the config value to 1 switches rateApp to the app's own modal, which is shown at the
    // requested_by_user moment.
    config->values.insert(QStringLiteral("settings_review_intern_logic"), QStringLiteral("1"));
    test::waitFor(settings.rateApp());
    EXPECT_EQ(modal->moments, QList<RatingMoment>{RatingMoment::requested_by_user});
}

TEST_F(SettingsScreenViewCompanionTest, ThePoliciesAreTheWebsitesPages) {
    // The configured base ends in two slashes and the page starts with one, yet the expected URL
    // has a single slash between them.
    ServiceConfiguration::instance().setOverride(QStringLiteral("website_url"), QStringLiteral("https://tivora.example//"));
    EXPECT_EQ(SettingsScreenViewCompanion::websitePage(QStringLiteral("/privacy-policy")),
              QUrl(QStringLiteral("https://tivora.example/privacy-policy")));
    // The override is on a process-wide instance, so it is cleared for the tests that run after
    // this one.
    ServiceConfiguration::instance().setOverride(QStringLiteral("website_url"), QString());
}

}  // namespace
