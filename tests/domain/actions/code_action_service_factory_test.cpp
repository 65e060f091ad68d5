/*
 * Tests that CodeActionServiceFactory picks the action service for each record type, and that
 * executeCodeAction runs it and logs one tap event. Each fixture resets the ServiceLocator and
 * registers a factory per service contract that returns a NamedActionService labelled with its
 * kind. The wifi service is instead built asynchronously after a delay on the fake clock. A test
 * identifies the returned service by casting it to the named test service of the expected contract
 * and reading its label.
 */
#include "core/di/service_locator.h"
#include "domain/actions/calendar_code_action_service.h"
#include "domain/actions/code_action_service_factory.h"
#include "domain/actions/contact_code_action_service.h"
#include "domain/actions/email_code_action_service.h"
#include "domain/actions/execute_code_action.h"
#include "domain/actions/location_code_action_service.h"
#include "domain/actions/qr_code_unimplemented_action_exception.h"
#include "domain/actions/sms_code_action_service.h"
#include "domain/actions/url_based_code_action_service.h"
#include "domain/actions/vcard_code_action_service.h"
#include "domain/actions/wifi_code_action_service.h"
#include "domain/codes/bluesky_code.h"
#include "domain/codes/calendar_code.h"
#include "domain/codes/contact_code.h"
#include "domain/codes/email_code.h"
#include "domain/codes/facebook_code.h"
#include "domain/codes/instagram_code.h"
#include "domain/codes/linkedin_code.h"
#include "domain/codes/location_code.h"
#include "domain/codes/phone_code.h"
#include "domain/codes/sms_code.h"
#include "domain/codes/snapchat_code.h"
#include "domain/codes/spotify_code.h"
#include "domain/codes/text_code.h"
#include "domain/codes/tiktok_code.h"
#include "domain/codes/twitter_code.h"
#include "domain/codes/url_code.h"
#include "domain/codes/vcard_code.h"
#include "domain/codes/viber_code.h"
#include "domain/codes/whatsapp_code.h"
#include "domain/codes/wifi_code.h"
#include "fakes/fake_clock.h"
#include "fakes/plain_code.h"
#include "fakes/recording_analytics.h"
#include "fakes/recording_code_action_callbacks.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

// One identity and QR encoding shared by every record built in these tests.
const CodeObjectCommon common{Uuid(QStringLiteral("a3c1a2f0-0000-11ef-8000-000000000005")), EncodingType::qr};

// Stands in for one action service; its name tells the test which service was chosen, and it
// notes that name in the list it is given when it runs.
template <class Contract>
class NamedActionService : public Contract {
public:
    // started may be null, and then running the service records nothing. The wifi factory passes
    // no list.
    explicit NamedActionService(QString name, QStringList* started = nullptr)
        : name(std::move(name)), started_(started) {}

    // Ignores the code and all callbacks; it only notes its name and completes.
    QCoro::Task<> execute(std::shared_ptr<const BidimensionalCode>, CodeActionErrorCallback,
                          CodeActionPermissionDeniedCallback, CodeActionSuccessCallback) override {
        if (started_)
            started_->append(name);
        co_return;
    }

    const QString name;

private:
    QStringList* started_;
};

template <class Contract>
QString nameOf(const std::shared_ptr<CodeActionService>& service) {
    // The cast fails when the service belongs to another contract or is null, so a wrong choice
    // gives an empty name instead of a crash.
    const auto named = std::dynamic_pointer_cast<NamedActionService<Contract>>(service);
    return named ? named->name : QString();
}

class CodeActionServiceFactoryTest : public testing::Test {
protected:
    void SetUp() override {
        auto& locator = ServiceLocator::instance();
        // Reset first so registrations from an earlier test cannot carry over. TearDown resets
        // again for the tests that follow.
        locator.reset();
        // The recorder is registered as the AnalyticsService, so events logged during a run land
        // in analytics->events.
        locator.registerSingleton<AnalyticsService>(analytics);
        registerService<UrlBasedCodeActionService>(QStringLiteral("link"));
        registerService<ContactCodeActionService>(QStringLiteral("contact"));
        registerService<CalendarCodeActionService>(QStringLiteral("calendar"));
        registerService<EmailCodeActionService>(QStringLiteral("email"));
        registerService<LocationCodeActionService>(QStringLiteral("location"));
        registerService<SmsCodeActionService>(QStringLiteral("sms"));
        registerService<VCardCodeActionService>(QStringLiteral("vcard"));
        // Wifi is registered asynchronously: its service exists only after the fake clock passes
        // 10 ms, which lets a test observe the lookup waiting.
        locator.registerFactoryAsync<WifiCodeActionService>(
            [this]() -> QCoro::Task<std::shared_ptr<WifiCodeActionService>> {
                co_await clock->delay(std::chrono::milliseconds(10));
                co_return std::make_shared<NamedActionService<WifiCodeActionService>>(QStringLiteral("wifi"));
            });
    }
    void TearDown() override { ServiceLocator::instance().reset(); }

    template <class Contract>
    void registerService(const QString& name) {
        // Each lookup builds a new service, and all of them append to the fixture's one started
        // list. The lambda captures this and copies name.
        ServiceLocator::instance().registerFactory<Contract>(
            [this, name] { return std::make_shared<NamedActionService<Contract>>(name, &started); });
    }

    // Delays scheduled on this clock stay pending until advance moves time forward, as the wifi
    // test relies on.
    test::ScopedFakeClock clock;
    std::shared_ptr<test::RecordingAnalytics> analytics = std::make_shared<test::RecordingAnalytics>();
    QStringList started;
};

// Text, phone, Spotify, messenger and social records all go to the link service. Each other record
// goes to the service of its own kind.
TEST_F(CodeActionServiceFactoryTest, EachRecordTypeGetsTheServiceOfItsTypeAndItsTapIsLogged) {
    const struct {
        std::shared_ptr<const BidimensionalCode> code;
        // The name reader is chosen per case, so the cast checks the contract that case expects.
        QString (*name)(const std::shared_ptr<CodeActionService>&);
        QString expected;
    } cases[] = {
        {std::make_shared<UrlCode>(common, UrlCode::Fields{QStringLiteral("https://a.b")}),
         &nameOf<UrlBasedCodeActionService>, QStringLiteral("link")},
        {std::make_shared<TextCode>(common, QStringLiteral("hi")), &nameOf<UrlBasedCodeActionService>,
         QStringLiteral("link")},
        {std::make_shared<PhoneCode>(common, QStringLiteral("+1")), &nameOf<UrlBasedCodeActionService>,
         QStringLiteral("link")},
        {std::make_shared<CalendarCode>(common, CalendarCode::Fields{QStringLiteral("S"), std::nullopt, std::nullopt,
                                                                     DateTime::local(2026), DateTime::local(2026)}),
         &nameOf<CalendarCodeActionService>, QStringLiteral("calendar")},
        {std::make_shared<EmailCode>(common, EmailCode::Fields{}), &nameOf<EmailCodeActionService>,
         QStringLiteral("email")},
        {std::make_shared<LocationCode>(common, LocationCode::Fields{1.0, 2.0}), &nameOf<LocationCodeActionService>,
         QStringLiteral("location")},
        {std::make_shared<SmsCode>(common, SmsCode::Fields{{QStringLiteral("1")}}), &nameOf<SmsCodeActionService>,
         QStringLiteral("sms")},
        {std::make_shared<ContactCode>(common, ContactCode::Fields{QStringList{QStringLiteral("Bo")}}),
         &nameOf<ContactCodeActionService>, QStringLiteral("contact")},
        {std::make_shared<VCardCode>(common, VCardCode::Fields{QStringLiteral("Bo")}), &nameOf<VCardCodeActionService>,
         QStringLiteral("vcard")},
        {std::make_shared<SpotifyCode>(common, SpotifyCode::Fields{QStringLiteral("Queen")}),
         &nameOf<UrlBasedCodeActionService>, QStringLiteral("link")},
        {std::make_shared<WhatsappCode>(common, QStringLiteral("+34600")), &nameOf<UrlBasedCodeActionService>,
         QStringLiteral("link")},
        {std::make_shared<ViberCode>(common, QStringLiteral("+34600")), &nameOf<UrlBasedCodeActionService>,
         QStringLiteral("link")},
        {std::make_shared<FacebookCode>(common, QStringLiteral("bo")), &nameOf<UrlBasedCodeActionService>,
         QStringLiteral("link")},
        {std::make_shared<InstagramCode>(common, QStringLiteral("bo")), &nameOf<UrlBasedCodeActionService>,
         QStringLiteral("link")},
        {std::make_shared<TwitterCode>(common, QStringLiteral("bo")), &nameOf<UrlBasedCodeActionService>,
         QStringLiteral("link")},
        {std::make_shared<BlueskyCode>(common, QStringLiteral("bo")), &nameOf<UrlBasedCodeActionService>,
         QStringLiteral("link")},
        {std::make_shared<SnapchatCode>(common, QStringLiteral("bo")), &nameOf<UrlBasedCodeActionService>,
         QStringLiteral("link")},
        {std::make_shared<TikTokCode>(common, QStringLiteral("bo")), &nameOf<UrlBasedCodeActionService>,
         QStringLiteral("link")},
        {std::make_shared<LinkedinCode>(common, LinkedinCode::Fields{QStringLiteral("bo")}),
         &nameOf<UrlBasedCodeActionService>, QStringLiteral("link")},
    };
    test::RecordingCodeActionCallbacks callbacks;
    for (const auto& entry : cases) {
        // The serialized data type serves both as the failure message and as the expected
        // analytics parameter.
        const QString category = entry.code->serializeCodeObjectDataType();
        const auto service = test::waitFor(CodeActionServiceFactory::execute(entry.code));
        EXPECT_EQ(entry.name(service), entry.expected) << category.toStdString();

        // Cleared for each record so the list holds only the service this run started.
        started.clear();
        test::waitFor(executeCodeAction(entry.code, callbacks.success(), callbacks.error(), callbacks.permissionDenied()));
        // Polls instead of checking at once, so a service that starts after executeCodeAction's
        // task returns is still seen.
        EXPECT_TRUE(test::waitUntil([&] { return !started.isEmpty(); })) << category.toStdString();
        EXPECT_EQ(started, QStringList{entry.expected}) << category.toStdString();
        // ASSERT ends the test on an empty list, so last() below is never called on it.
        ASSERT_FALSE(analytics->events.isEmpty());
        EXPECT_EQ(analytics->events.last().name, QStringLiteral("tap_cta_result_page"));
        // The event carries exactly one parameter, qr_category, holding the record's category.
        EXPECT_EQ(analytics->events.last().parameters, (ValueMap{{QStringLiteral("qr_category"), category}}));
    }
    // Exactly one event per record across both the lookup and the executed action.
    EXPECT_EQ(analytics->events.size(), static_cast<qsizetype>(std::size(cases)));
}

TEST_F(CodeActionServiceFactoryTest, AWifiRecordWaitsForItsServiceToBeBuilt) {
    // The lookup starts but cannot finish, because the wifi factory waits on one pending 10 ms
    // delay.
    auto lookup = CodeActionServiceFactory::execute(
        std::make_shared<WifiCode>(common, WifiCode::Fields{QStringLiteral("Home"), QStringLiteral("WPA")}));
    EXPECT_EQ(clock->pendingDelays(), 1);
    // Advancing by the full 10 ms releases the delay so the lookup can complete.
    clock->advance(std::chrono::milliseconds(10));
    EXPECT_EQ(nameOf<WifiCodeActionService>(test::waitFor(std::move(lookup))), QStringLiteral("wifi"));
}

TEST_F(CodeActionServiceFactoryTest, ATypeWithoutAnActionIsRefused) {
    // A record type the factory has no action for makes the lookup throw
    // QrCodeUnimplementedActionException, which surfaces through waitFor.
    EXPECT_THROW(test::waitFor(CodeActionServiceFactory::execute(std::make_shared<test::PlainCode>(common))),
                 QrCodeUnimplementedActionException);
}

}  // namespace
