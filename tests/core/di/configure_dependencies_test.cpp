/*
 * Checks the wiring that configureDependencies sets up in the process-wide ServiceLocator. It
 * checks which registrations give one shared object and which give a new one at each lookup, and
 * that a real use case works through the wiring. The fixture awaits the whole setup before each
 * test and resets the locator afterwards. The last test builds only the view factories, on a
 * locator of its own.
 */
#include "core/di/configure_dependencies.h"

#include "core/analytics/core_firebase_analytics.h"
#include "core/attribution/core_appsflyer_attribution.h"
#include "core/auth/core_firebase_auth.h"
#include "core/storage/core_local_storage.h"
#include "domain/analytics/analytics_service.h"
#include "domain/analytics/attribution_service.h"
#include "domain/analytics/error_log_service.h"
#include "domain/config/app_config_service.h"
#include "domain/connectivity/connectivity_checker_service.h"
#include "domain/permissions/permission_service.h"
#include "domain/codes/barcode.h"
#include "domain/preferences/anonymous_installation_id.h"
#include "domain/preferences/local_storage_service.h"
#include "domain/products/retrieve_product_from_barcode.h"
#include "infrastructure/device/application_information_service.h"
#include "infrastructure/device/platform_information_service.h"
#include "support/fake_http_server.h"
#include "support/scoped_configuration.h"
#include "support/wait_for.h"
#include "ui/codes/view_code_object_factory.h"
#include "ui/codes/view_factories_registrations.h"
#include "ui/products/view_product_factory.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

class ConfigureDependenciesTest : public ::testing::Test {
protected:
    // Blocks until configureDependencies completes, so every test starts from a fully configured
    // locator.
    ConfigureDependenciesTest() { test::waitFor(configureDependencies(locator)); }
    // Without the reset, the next fixture would register types that are already registered in the
    // same instance, and the locator rejects duplicates.
    ~ConfigureDependenciesTest() override { locator.reset(); }

    ServiceLocator& locator = ServiceLocator::instance();
};

TEST_F(ConfigureDependenciesTest, AdapterFactoriesAnswerTheProcessWideInstance) {
    // The storage adapter resolves to the process-wide instance itself, not to another object.
    EXPECT_EQ(locator.get<CoreLocalStorage>().get(), &CoreLocalStorage::instance());
    EXPECT_EQ(locator.get<CoreFirebaseAnalytics>(), locator.get<CoreFirebaseAnalytics>());
    // AttributionService is new at each lookup. Even so, consent sent through one of them reaches
    // the shared Appsflyer adapter. The expected value pins how the three flags map onto the
    // adapter's consent, with its last field left unset.
    EXPECT_NE(locator.get<AttributionService>(), locator.get<AttributionService>());

    const ThirdPartySharing consent{true, true, false};
    locator.get<AttributionService>()->sendThirdPartySharing(consent);
    EXPECT_EQ(locator.get<CoreAppsflyerAttribution>()->pendingConsent(), (AppsflyerConsent{false, true, true, std::nullopt}));
}

TEST_F(ConfigureDependenciesTest, FacadesAreSingletonsAndFoundationServicesAreMadeAnew) {
    EXPECT_EQ(locator.get<AnalyticsService>(), locator.get<AnalyticsService>());
    EXPECT_EQ(locator.get<ErrorLogService>(), locator.get<ErrorLogService>());
    EXPECT_EQ(locator.get<AppConfigService>(), locator.get<AppConfigService>());
    EXPECT_EQ(locator.get<ConnectivityCheckerService>(), locator.get<ConnectivityCheckerService>());
    EXPECT_NE(locator.get<LocalStorageService>(), locator.get<LocalStorageService>());
    EXPECT_NE(locator.get<PermissionService>(), locator.get<PermissionService>());
}

TEST_F(ConfigureDependenciesTest, ApplicationInformationIsReadDuringSetUpAndPlatformInformationAlongside) {
    EXPECT_NE(locator.get<ApplicationInformationService>(), nullptr);
    // Platform information is awaited through getAsync; by the time it arrives, the device
    // information has been read.
    const auto platform = test::waitFor(locator.getAsync<PlatformInformationService>());
    EXPECT_TRUE(platform->isDeviceInfoRead());
}

TEST_F(ConfigureDependenciesTest, TheProductLookupSendsTheInstallationsAnonymousId) {
    const QString id = QStringLiteral("5b1c2d3e-0000-4000-8000-00000000abcd");
    // In memory only: the process-wide store's file is not this test's.
    CoreLocalStorage::instance().writeInMemory(QStringLiteral("anonymous_installation_id"), id);
    // The AnonymousInstallationId looked up here must give back the value just written under that
    // key.
    EXPECT_EQ(locator.get<AnonymousInstallationId>()->value(), id);

    test::FakeHttpServer server;
    server.setHandler([](const test::RecordedRequest&) {
        return test::FakeResponse::json(R"({"result":{"type":"onlyBarcode"}})");
    });
    test::ScopedConfiguration configuration;
    // Points the functions endpoint at the fake server, so the product lookup's request is
    // recorded here instead of leaving the machine.
    configuration.set(QStringLiteral("functions_base_url"), server.url(QStringLiteral("/project")).toString());
    const auto barcode = std::make_shared<Barcode>(
        CodeObjectCommon{.id = Uuid::generate(), .encodingType = EncodingType::barcode}, BarcodeType::ean13,
        QStringLiteral("4006381333931"), false, nullptr, std::nullopt);
    // The transport signs in before each call, which the start-up has made possible.
    test::waitFor(CoreFirebaseAuth::instance().init());
    // The fake answer is a minimal result. What matters is the single request, whose JSON body
    // carries the installation's id as data.rcUserId.
    test::waitFor(locator.get<RetrieveProductFromBarcode>()->execute(barcode));

    ASSERT_EQ(server.requests().size(), 1);
    const QJsonObject data = QJsonDocument::fromJson(server.requests().first().body).object().value(QStringLiteral("data")).toObject();
    EXPECT_EQ(data.value(QStringLiteral("rcUserId")).toString(), id);
}

TEST_F(ConfigureDependenciesTest, ViewFactoriesAreSingletonsReadyWithTheApplicationInformation) {
    EXPECT_EQ(locator.get<ViewCodeObjectFactory>(), locator.get<ViewCodeObjectFactory>());
    EXPECT_EQ(locator.get<ViewProductFactory>(), locator.get<ViewProductFactory>());
    EXPECT_NE(locator.get<ApplicationInformationService>(), nullptr);
}

TEST(ViewFactoriesRegistrationsTest, TheFactoriesAreBuiltWithNothingElseRegistered) {
    ServiceLocator locator;
    // Only the view factories are registered, so a factory that needed any other registration
    // would fail to build. Both must still build and stay singletons.
    registerViewFactories(locator);
    const auto viewFactory = locator.get<ViewCodeObjectFactory>();
    EXPECT_NE(viewFactory, nullptr);
    EXPECT_EQ(locator.get<ViewCodeObjectFactory>(), viewFactory);
    EXPECT_EQ(locator.get<ViewProductFactory>(), locator.get<ViewProductFactory>());
}

}  // namespace
