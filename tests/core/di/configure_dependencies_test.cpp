#include "core/di/configure_dependencies.h"

#include "core/analytics/core_firebase_analytics.h"
#include "core/attribution/core_appsflyer_attribution.h"
#include "core/storage/core_local_storage.h"
#include "domain/analytics/analytics_service.h"
#include "domain/analytics/attribution_service.h"
#include "domain/analytics/error_log_service.h"
#include "domain/config/app_config_service.h"
#include "domain/connectivity/connectivity_checker_service.h"
#include "domain/permissions/permission_service.h"
#include "domain/preferences/local_storage_service.h"
#include "infrastructure/device/application_information_service.h"
#include "infrastructure/device/platform_information_service.h"
#include "support/wait_for.h"
#include "ui/codes/view_code_object_factory.h"
#include "ui/codes/view_factories_registrations.h"
#include "ui/products/view_product_factory.h"

#include <gtest/gtest.h>

namespace {

class ConfigureDependenciesTest : public ::testing::Test {
protected:
    ConfigureDependenciesTest() { test::waitFor(configureDependencies(locator)); }
    ~ConfigureDependenciesTest() override { locator.reset(); }

    ServiceLocator& locator = ServiceLocator::instance();
};

TEST_F(ConfigureDependenciesTest, AdapterFactoriesAnswerTheProcessWideInstance) {
    EXPECT_EQ(locator.get<CoreLocalStorage>().get(), &CoreLocalStorage::instance());
    EXPECT_EQ(locator.get<CoreFirebaseAnalytics>(), locator.get<CoreFirebaseAnalytics>());
    EXPECT_NE(locator.get<AttributionService>(), locator.get<AttributionService>());

    const ThirdPartySharing consent{true, true, false};
    locator.get<AttributionService>()->sendThirdPartySharing(consent);
    EXPECT_EQ(locator.get<CoreAppsflyerAttribution>()->consents().last(), consent);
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
    const auto platform = test::waitFor(locator.getAsync<PlatformInformationService>());
    EXPECT_TRUE(platform->isDeviceInfoRead());
}

TEST_F(ConfigureDependenciesTest, ViewFactoriesAreSingletonsReadyWithTheApplicationInformation) {
    EXPECT_EQ(locator.get<ViewCodeObjectFactory>(), locator.get<ViewCodeObjectFactory>());
    EXPECT_EQ(locator.get<ViewProductFactory>(), locator.get<ViewProductFactory>());
    EXPECT_NE(locator.get<ApplicationInformationService>(), nullptr);
}

TEST(ViewFactoriesRegistrationsTest, TheFactoriesAreBuiltWithNothingElseRegistered) {
    ServiceLocator locator;
    registerViewFactories(locator);
    const auto viewFactory = locator.get<ViewCodeObjectFactory>();
    EXPECT_NE(viewFactory, nullptr);
    EXPECT_EQ(locator.get<ViewCodeObjectFactory>(), viewFactory);
    EXPECT_EQ(locator.get<ViewProductFactory>(), locator.get<ViewProductFactory>());
}

}  // namespace
