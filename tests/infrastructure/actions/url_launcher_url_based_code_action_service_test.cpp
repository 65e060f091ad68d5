/*
 * Tests the service that opens the link behind a URL-based code, using recording fakes: an opener
 * that answers only for the schemes in its handledSchemes and records what it opened and was
 * asked, a connectivity checker with a settable answer, an error log and recording callbacks. Each
 * test builds a code, drives execute to completion and then inspects the fakes. The tests pin the
 * order of attempts (app link, then web link, then https for a bare address) and show that offline
 * or failing attempts end in an error callback with no code. They also show that only unexpected
 * failures are logged and that other code types are left alone.
 */
#include "domain/codes/location_code.h"
#include "domain/codes/phone_code.h"
#include "domain/codes/text_code.h"
#include "domain/codes/url_code.h"
#include "fakes/fixed_connectivity_checker.h"
#include "fakes/recording_code_action_callbacks.h"
#include "fakes/recording_error_log.h"
#include "fakes/recording_link_opener.h"
#include "infrastructure/actions/url_launcher_url_based_code_action_service.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

// Shared identity and encoding for every code built here; no test reads them back.
const CodeObjectCommon common{Uuid(QStringLiteral("a3c1a2f0-0000-11ef-8000-000000000001")), EncodingType::qr};

// A link record with both links, as the app-profile records have them.
class ProfileCode : public CodeObjectType<ProfileCode, UrlBasedCode> {
public:
    // Either link may be absent; passing std::nullopt as the action URL leaves the service only
    // the app link to try.
    ProfileCode(std::optional<QString> urlSchema, std::optional<QString> actionUrl)
        : CodeObjectType(common, QStringLiteral("profile")), urlSchema_(urlSchema), actionUrl_(actionUrl) {}

    std::optional<QString> urlSchema() const override { return urlSchema_; }
    std::optional<QString> actionUrl() const override { return actionUrl_; }
    ValueMap serializeFields() const override { return {}; }
    QString serializeCodeObjectDataType() const override { return QStringLiteral("twitter"); }
    QString title() const override { return QStringLiteral("profile"); }

protected:
    ValueList contentProps() const override { return {}; }

private:
    std::optional<QString> urlSchema_;
    std::optional<QString> actionUrl_;
};

// An opener whose "can open" check fails with an error.
class FailingLinkOpener : public test::RecordingLinkOpener {
public:
    // Throws instead of answering, so every attempt through it fails; the test using it shows this
    // ends as "not opened", not as a logged error.
    QCoro::Task<bool> canOpen(QUrl) override { throw std::runtime_error("the system broke"); }
};

class UrlLauncherUrlBasedCodeActionServiceTest : public testing::Test {
protected:
    // Builds a fresh service on each call over the fixture's shared fakes, so opened links and
    // callbacks pile up across several runs in one test. A fake swapped into a member before the
    // call is the one this service uses.
    void run(std::shared_ptr<const BidimensionalCode> code) {
        UrlLauncherUrlBasedCodeActionService service(errorLog, connectivity, opener);
        test::waitFor(service.execute(std::move(code), callbacks.error(), callbacks.permissionDenied(),
                                      callbacks.success()));
    }

    std::shared_ptr<test::RecordingErrorLog> errorLog = std::make_shared<test::RecordingErrorLog>();
    std::shared_ptr<test::FixedConnectivityChecker> connectivity = std::make_shared<test::FixedConnectivityChecker>();
    std::shared_ptr<test::RecordingLinkOpener> opener = std::make_shared<test::RecordingLinkOpener>();
    test::RecordingCodeActionCallbacks callbacks;
};

TEST_F(UrlLauncherUrlBasedCodeActionServiceTest, OpensTheAppSchemeWhenAnAppAnswersIt) {
    // Both schemes answer, so the app link succeeds first and the web link is never tried.
    opener->handledSchemes = {QStringLiteral("twitter"), QStringLiteral("https")};
    run(std::make_shared<ProfileCode>(QStringLiteral("twitter://user?screen_name=bo"),
                                      QStringLiteral("https://twitter.com/bo")));
    EXPECT_EQ(opener->opened, (QList<QUrl>{QUrl(QStringLiteral("twitter://user?screen_name=bo"))}));
    EXPECT_TRUE(callbacks.nothingReported());
}

TEST_F(UrlLauncherUrlBasedCodeActionServiceTest, FallsBackToTheWebLinkAndThenToItWithHttps) {
    // Only https answers, so the app link is refused and the action URL is opened instead.
    opener->handledSchemes = {QStringLiteral("https")};
    run(std::make_shared<ProfileCode>(QStringLiteral("twitter://user?screen_name=bo"),
                                      QStringLiteral("https://twitter.com/bo")));
    EXPECT_EQ(opener->opened, (QList<QUrl>{QUrl(QStringLiteral("https://twitter.com/bo"))}));

    // The opener is shared across runs, so its record is cleared before the second run is checked
    // on its own.
    opener->opened.clear();
    run(std::make_shared<UrlCode>(common, UrlCode::Fields{QStringLiteral("example.com/page")}));
    EXPECT_EQ(opener->opened, (QList<QUrl>{QUrl(QStringLiteral("https://example.com/page"))}));
    EXPECT_TRUE(callbacks.nothingReported());
}

TEST_F(UrlLauncherUrlBasedCodeActionServiceTest, TextAndPhoneRecordsOpenTheirOwnLinks) {
    opener->handledSchemes = {QStringLiteral("https"), QStringLiteral("tel")};
    run(std::make_shared<PhoneCode>(common, QStringLiteral("+34600000000")));
    run(std::make_shared<TextCode>(common, QStringLiteral("hello world")));
    ASSERT_EQ(opener->opened.size(), 2);
    EXPECT_EQ(opener->opened[0], QUrl(QStringLiteral("tel:+34600000000")));
    EXPECT_EQ(opener->opened[1].scheme(), QStringLiteral("https"));
    // The text becomes the q parameter of an https link, with its space percent-encoded as %20.
    EXPECT_TRUE(opener->opened[1].toEncoded().endsWith("?q=hello%20world"));
}

// handledSchemes is never set here, and neither run opens anything.
TEST_F(UrlLauncherUrlBasedCodeActionServiceTest, ReportsAnErrorWithoutCodeWhenNothingOpens) {
    run(std::make_shared<ProfileCode>(QStringLiteral("twitter://user?screen_name=bo"),
                                      QStringLiteral("https://twitter.com/bo")));
    run(std::make_shared<ProfileCode>(QStringLiteral("whatsapp://send?phone=1"), std::nullopt));
    // There is one absent error code per run and the log stays empty, so failing to open is
    // reported but not logged as a fault.
    EXPECT_EQ(callbacks.errors, (QList<std::optional<int>>{std::nullopt, std::nullopt}));
    EXPECT_TRUE(opener->opened.isEmpty());
    EXPECT_TRUE(errorLog->errors.isEmpty());
}

TEST_F(UrlLauncherUrlBasedCodeActionServiceTest, OfflineItReportsAtOnceAndTriesNothing) {
    // Offline, the error is reported before any scheme is checked, even though https would answer.
    connectivity->connected = false;
    opener->handledSchemes = {QStringLiteral("https")};
    run(std::make_shared<UrlCode>(common, UrlCode::Fields{QStringLiteral("https://example.com")}));
    EXPECT_EQ(callbacks.errors, (QList<std::optional<int>>{std::nullopt}));
    EXPECT_TRUE(opener->asked.isEmpty());
}

TEST_F(UrlLauncherUrlBasedCodeActionServiceTest, AFailingTryCountsAsNotOpened) {
    // Swapped in before run, so that call's service uses the throwing opener.
    opener = std::make_shared<FailingLinkOpener>();
    run(std::make_shared<UrlCode>(common, UrlCode::Fields{QStringLiteral("https://example.com")}));
    EXPECT_EQ(callbacks.errors, (QList<std::optional<int>>{std::nullopt}));
    EXPECT_TRUE(errorLog->errors.isEmpty());
}

TEST_F(UrlLauncherUrlBasedCodeActionServiceTest, AnUnexpectedErrorIsLoggedAndReported) {
    // A checker whose probe throws; the service is built directly because the fixture's
    // connectivity member has the fixed-answer type.
    class BrokenConnectivity : public ConnectivityCheckerService {
    public:
        QCoro::Task<bool> hasConnection() override { throw std::runtime_error("probe crashed"); }
    };
    UrlLauncherUrlBasedCodeActionService service(errorLog, std::make_shared<BrokenConnectivity>(), opener);
    test::waitFor(service.execute(std::make_shared<UrlCode>(common, UrlCode::Fields{QStringLiteral("https://a.b")}),
                                  callbacks.error(), callbacks.permissionDenied(), callbacks.success()));
    EXPECT_EQ(callbacks.errors, (QList<std::optional<int>>{std::nullopt}));
    // An unexpected failure is both logged with its message and reported through the error
    // callback without a code.
    ASSERT_EQ(errorLog->errors.size(), 1);
    EXPECT_TRUE(errorLog->errors.first().contains(QStringLiteral("probe crashed")));
}

TEST_F(UrlLauncherUrlBasedCodeActionServiceTest, RecordsOfOtherTypesAreIgnored) {
    // A location code is not URL-based, so no callback fires and the opener is never consulted.
    run(std::make_shared<LocationCode>(common, LocationCode::Fields{40.0, -3.5}));
    EXPECT_TRUE(callbacks.nothingReported());
    EXPECT_TRUE(opener->asked.isEmpty());
}

}  // namespace
