/*
 * Runs the three composer-style action services against recording fakes: email goes through a mail
 * composer with a mailto link as fallback, SMS through an SMS composer, and location through a map
 * launcher. Each test builds a service, runs execute with the recording callbacks, waits for it,
 * and then reads what the fakes captured: drafts, opened links, messages, markers, error-log lines
 * and callback calls. A missing app is expected to reach the user as an error without a code. An
 * exception inside a collaborator is expected to go only to the error log.
 */
#include "domain/codes/email_code.h"
#include "domain/codes/location_code.h"
#include "domain/codes/sms_code.h"
#include "fakes/recording_code_action_callbacks.h"
#include "fakes/recording_error_log.h"
#include "fakes/recording_link_opener.h"
#include "fakes/recording_mail_composer.h"
#include "fakes/recording_map_launcher.h"
#include "fakes/recording_sms_composer.h"
#include "infrastructure/actions/mail_composer_qr_code_email_action_service.h"
#include "infrastructure/actions/map_launcher_qr_code_location_action_service.h"
#include "infrastructure/actions/sms_composer_code_action_service.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

// Every code in the file shares this identity and QR encoding; no test inspects it.
const CodeObjectCommon common{Uuid(QStringLiteral("a3c1a2f0-0000-11ef-8000-000000000004")), EncodingType::qr};

std::shared_ptr<const EmailCode> mail() {
    EmailCode::Fields fields;
    fields.tos = QStringList{QStringLiteral("a@x.com")};
    fields.ccs = QStringList{QStringLiteral("c@x.com")};
    // The subject contains &, :, % and ?, which must be percent-encoded in a mailto query, so the
    // fallback test can see whether the subject survives intact.
    fields.subject = QStringLiteral("Q&A: 50% off?");
    fields.body = QStringLiteral("Hello");
    return std::make_shared<EmailCode>(common, fields);
}

class EmailActionTest : public testing::Test {
protected:
    // A new service is built on each call around the fixture's current fakes. A test can therefore
    // replace composer before calling compose, and the service will use the replacement.
    void compose(std::shared_ptr<const BidimensionalCode> code = mail()) {
        MailComposerQrCodeEmailActionService service(errorLog, composer, opener);
        test::waitFor(service.execute(std::move(code), callbacks.error(), callbacks.permissionDenied(),
                                      callbacks.success()));
    }

    std::shared_ptr<test::RecordingErrorLog> errorLog = std::make_shared<test::RecordingErrorLog>();
    std::shared_ptr<test::RecordingMailComposer> composer = std::make_shared<test::RecordingMailComposer>();
    std::shared_ptr<test::RecordingLinkOpener> opener = std::make_shared<test::RecordingLinkOpener>();
    test::RecordingCodeActionCallbacks callbacks;
};

TEST_F(EmailActionTest, OpensTheComposerWithTheRecordsFields) {
    compose();
    ASSERT_EQ(composer->drafts.size(), 1);
    // The expected draft holds the subject, the to and cc addresses, an empty list for the
    // recipients the record leaves unset, and the body.
    EXPECT_EQ(composer->drafts.first(), (MailDraft{QStringLiteral("Q&A: 50% off?"), {QStringLiteral("a@x.com")},
                                                   {QStringLiteral("c@x.com")}, {}, QStringLiteral("Hello")}));
    EXPECT_TRUE(callbacks.nothingReported());
}

TEST_F(EmailActionTest, WithoutAComposerItOpensAMailtoLinkWithTheSubjectIntact) {
    composer->available = false;
    // The fake opener accepts only the schemes listed here, so mailto is the one route left once
    // the composer is unavailable.
    opener->handledSchemes = {QStringLiteral("mailto")};
    compose();
    ASSERT_EQ(opener->opened.size(), 1);
    // Worked encoding: & becomes %26, : becomes %3A, a space becomes %20, % becomes %25 and ?
    // becomes %3F. As a result 'Q&A: 50% off?' stays a single subject value and is not split at
    // the &.
    EXPECT_EQ(opener->opened.first().toEncoded(),
              QByteArray("mailto:a@x.com?cc=c@x.com&subject=Q%26A%3A%2050%25%20off%3F&body=Hello"));
    EXPECT_TRUE(callbacks.nothingReported());
}

TEST_F(EmailActionTest, WithNothingToTakeTheMailItReportsAnError) {
    composer->available = false;
    // No composer and no handled scheme leave no route at all. This reaches the user as one error
    // without a code and is not logged.
    compose();
    EXPECT_EQ(callbacks.errors, (QList<std::optional<int>>{std::nullopt}));
    EXPECT_TRUE(errorLog->errors.isEmpty());
}

TEST_F(EmailActionTest, AnUnexpectedErrorGoesToTheErrorLogOnly) {
    class BrokenComposer : public test::RecordingMailComposer {
    public:
        // Throwing from canSendMail turns the failure into an exception rather than an unavailable
        // composer. The service must catch it, log its message and call no callback.
        QCoro::Task<bool> canSendMail() override { throw std::runtime_error("composer crashed"); }
    };
    composer = std::make_shared<BrokenComposer>();
    compose();
    ASSERT_EQ(errorLog->errors.size(), 1);
    EXPECT_TRUE(errorLog->errors.first().contains(QStringLiteral("composer crashed")));
    EXPECT_TRUE(callbacks.nothingReported());
}

TEST(SmsActionTest, ComposesTheSubjectAndBodyForTheNumbers) {
    // Subject and body are joined by a newline when both are present. Either one alone is the
    // whole message, and with neither the message is an empty QString.
    const struct {
        std::optional<QString> subject, body;
        QString message;
    } cases[] = {
        {QStringLiteral("Hi"), QStringLiteral("there"), QStringLiteral("Hi\nthere")},
        {std::nullopt, QStringLiteral("there"), QStringLiteral("there")},
        {QStringLiteral("Hi"), std::nullopt, QStringLiteral("Hi")},
        {std::nullopt, std::nullopt, QString()},
    };
    for (const auto& entry : cases) {
        // A new composer and new callbacks for each row keep each row's single message and its
        // reports separate.
        auto composer = std::make_shared<test::RecordingSmsComposer>();
        test::RecordingCodeActionCallbacks callbacks;
        SmsComposerCodeActionService service(composer);
        // Both numbers, one international and one short, must reach the composer together in one
        // message, not one message per number.
        const QStringList numbers{QStringLiteral("+34600000000"), QStringLiteral("611")};
        test::waitFor(
            service.execute(std::make_shared<SmsCode>(common, SmsCode::Fields{numbers, entry.subject, entry.body}),
                            callbacks.error(), callbacks.permissionDenied(), callbacks.success()));
        ASSERT_EQ(composer->messages.size(), 1);
        EXPECT_EQ(composer->messages.first(), std::make_pair(numbers, entry.message));
        EXPECT_TRUE(callbacks.nothingReported());
    }
}

TEST(SmsActionTest, WithoutAnSmsAppItReportsAnError) {
    auto composer = std::make_shared<test::RecordingSmsComposer>();
    composer->available = false;
    test::RecordingCodeActionCallbacks callbacks;
    SmsComposerCodeActionService service(composer);
    // Fields holds only the number list; subject and body stay unset.
    test::waitFor(service.execute(std::make_shared<SmsCode>(common, SmsCode::Fields{{QStringLiteral("1")}}),
                                  callbacks.error(), callbacks.permissionDenied(), callbacks.success()));
    EXPECT_EQ(callbacks.errors, (QList<std::optional<int>>{std::nullopt}));
}

TEST(LocationActionTest, ShowsATitledMarkerInTheFirstMapApp) {
    auto maps = std::make_shared<test::RecordingMapLauncher>();
    test::RecordingCodeActionCallbacks callbacks;
    MapLauncherQrCodeLocationActionService service(maps);
    test::waitFor(service.execute(std::make_shared<LocationCode>(common, LocationCode::Fields{40.0, -3.5}),
                                  callbacks.error(), callbacks.permissionDenied(), callbacks.success()));
    // The marker title is the coordinates with two decimals: 40.0 and -3.5 give '40.00, -3.50'.
    EXPECT_EQ(maps->markers, (QList<test::RecordingMapLauncher::Marker>{
                                 {MapApp::geoHandler, 40.0, -3.5, QStringLiteral("40.00, -3.50")}}));
    EXPECT_TRUE(callbacks.nothingReported());
}

TEST(LocationActionTest, WithoutAMapAppItReportsAnError) {
    auto maps = std::make_shared<test::RecordingMapLauncher>();
    // With no map app left to pick, the service must report an error and place no marker.
    maps->apps.clear();
    test::RecordingCodeActionCallbacks callbacks;
    MapLauncherQrCodeLocationActionService service(maps);
    test::waitFor(service.execute(std::make_shared<LocationCode>(common, LocationCode::Fields{40.0, -3.5}),
                                  callbacks.error(), callbacks.permissionDenied(), callbacks.success()));
    EXPECT_EQ(callbacks.errors, (QList<std::optional<int>>{std::nullopt}));
    EXPECT_TRUE(maps->markers.isEmpty());
}

}  // namespace
