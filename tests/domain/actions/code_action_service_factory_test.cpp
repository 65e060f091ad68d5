#include "core/di/service_locator.h"
#include "domain/actions/calendar_code_action_service.h"
#include "domain/actions/code_action_service_factory.h"
#include "domain/actions/email_code_action_service.h"
#include "domain/actions/location_code_action_service.h"
#include "domain/actions/qr_code_unimplemented_action_exception.h"
#include "domain/actions/sms_code_action_service.h"
#include "domain/actions/url_based_code_action_service.h"
#include "domain/actions/wifi_code_action_service.h"
#include "domain/codes/calendar_code.h"
#include "domain/codes/email_code.h"
#include "domain/codes/location_code.h"
#include "domain/codes/phone_code.h"
#include "domain/codes/sms_code.h"
#include "domain/codes/text_code.h"
#include "domain/codes/url_code.h"
#include "domain/codes/wifi_code.h"
#include "fakes/fake_clock.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

const CodeObjectCommon common{Uuid(QStringLiteral("a3c1a2f0-0000-11ef-8000-000000000005")), EncodingType::qr};

// Stands in for one action service; its name tells the test which service was chosen.
template <class Contract>
class NamedActionService : public Contract {
public:
    explicit NamedActionService(QString name) : name(std::move(name)) {}

    QCoro::Task<> execute(std::shared_ptr<const BidimensionalCode>, CodeActionErrorCallback,
                          CodeActionPermissionDeniedCallback, CodeActionSuccessCallback) override {
        co_return;
    }

    const QString name;
};

template <class Contract>
QString nameOf(const std::shared_ptr<CodeActionService>& service) {
    const auto named = std::dynamic_pointer_cast<NamedActionService<Contract>>(service);
    return named ? named->name : QString();
}

// A two-dimensional record type that has no action.
class PlainCode : public CodeObjectType<PlainCode, BidimensionalCode> {
public:
    PlainCode() : CodeObjectType(common, QStringLiteral("plain")) {}
    ValueMap serializeFields() const override { return {}; }
    QString serializeCodeObjectDataType() const override { return QStringLiteral("plain"); }
    QString title() const override { return QStringLiteral("plain"); }

protected:
    ValueList contentProps() const override { return {}; }
};

class CodeActionServiceFactoryTest : public testing::Test {
protected:
    void SetUp() override {
        auto& locator = ServiceLocator::instance();
        locator.reset();
        registerService<UrlBasedCodeActionService>(QStringLiteral("link"));
        registerService<CalendarCodeActionService>(QStringLiteral("calendar"));
        registerService<EmailCodeActionService>(QStringLiteral("email"));
        registerService<LocationCodeActionService>(QStringLiteral("location"));
        registerService<SmsCodeActionService>(QStringLiteral("sms"));
        locator.registerFactoryAsync<WifiCodeActionService>(
            [this]() -> QCoro::Task<std::shared_ptr<WifiCodeActionService>> {
                co_await clock->delay(std::chrono::milliseconds(10));
                co_return std::make_shared<NamedActionService<WifiCodeActionService>>(QStringLiteral("wifi"));
            });
    }
    void TearDown() override { ServiceLocator::instance().reset(); }

    template <class Contract>
    void registerService(const QString& name) {
        ServiceLocator::instance().registerFactory<Contract>(
            [name] { return std::make_shared<NamedActionService<Contract>>(name); });
    }

    test::ScopedFakeClock clock;
};

TEST_F(CodeActionServiceFactoryTest, EachRecordTypeGetsTheServiceOfItsType) {
    const struct {
        std::shared_ptr<const BidimensionalCode> code;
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
    };
    for (const auto& entry : cases) {
        const auto service = test::waitFor(CodeActionServiceFactory::execute(entry.code));
        EXPECT_EQ(entry.name(service), entry.expected) << entry.code->serializeCodeObjectDataType().toStdString();
    }
}

TEST_F(CodeActionServiceFactoryTest, AWifiRecordWaitsForItsServiceToBeBuilt) {
    auto lookup = CodeActionServiceFactory::execute(
        std::make_shared<WifiCode>(common, WifiCode::Fields{QStringLiteral("Home"), QStringLiteral("WPA")}));
    EXPECT_EQ(clock->pendingDelays(), 1);
    clock->advance(std::chrono::milliseconds(10));
    EXPECT_EQ(nameOf<WifiCodeActionService>(test::waitFor(std::move(lookup))), QStringLiteral("wifi"));
}

TEST_F(CodeActionServiceFactoryTest, ATypeWithoutAnActionIsRefused) {
    EXPECT_THROW(test::waitFor(CodeActionServiceFactory::execute(std::make_shared<PlainCode>())),
                 QrCodeUnimplementedActionException);
}

}  // namespace
