#include "application/shell/startup_router_service.h"

#include "core/storage/core_local_storage.h"
#include "fakes/fixed_dma_service.h"
#include "infrastructure/preferences/key_value_local_storage_service.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

class FixedAppConfig : public AppConfigService {
public:
    bool getBool(const QString& key) override { return key == QLatin1String("show_onboarding_slides") && onboarding; }
    qint64 getInt(const QString&) override { return 0; }
    QString getString(const QString&) override { return {}; }
    bool onboarding = false;
};

class StartupRouterServiceTest : public ::testing::Test {
protected:
    QString firstRoute(bool comeFromOnboard = false) { return test::waitFor(service.execute(comeFromOnboard)).route; }
    void launch() { test::waitFor(sessions->increaseSession()); }

    test::TempFolder folder;
    CoreLocalStorage store{folder.path() + QStringLiteral("/preferences.json")};
    std::shared_ptr<SessionStorageService> sessions =
        std::make_shared<SessionStorageService>(std::make_shared<KeyValueLocalStorageService>(store));
    std::shared_ptr<test::FixedDmaService> dma = std::make_shared<test::FixedDmaService>();
    std::shared_ptr<FixedAppConfig> config = std::make_shared<FixedAppConfig>();
    StartupRouterService service{sessions, dma, config};
};

TEST_F(StartupRouterServiceTest, OnboardingOnTheFirstLaunchOnlyWhenSwitchedOn) {
    config->onboarding = true;
    launch();
    EXPECT_EQ(firstRoute(), QStringLiteral("/onboarding_screen"));
    EXPECT_EQ(firstRoute(true), QStringLiteral("/camera"));
    launch();
    EXPECT_EQ(firstRoute(), QStringLiteral("/camera"));
}

TEST_F(StartupRouterServiceTest, TheScannerWhenOnboardingIsOff) {
    launch();
    EXPECT_EQ(firstRoute(), QStringLiteral("/camera"));
}

TEST_F(StartupRouterServiceTest, TheConsentScreenComesFirstWhenDue) {
    config->onboarding = true;
    dma->due = true;
    launch();
    EXPECT_EQ(firstRoute(), QStringLiteral("/dma"));
    EXPECT_EQ(firstRoute(true), QStringLiteral("/dma"));
}

}  // namespace
