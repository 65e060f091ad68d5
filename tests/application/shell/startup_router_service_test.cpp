/*
 * Checks the first route that StartupRouterService picks from the launch count, the consent
 * service's due flag and the show_onboarding_slides config value. Each launch() bumps the session
 * counter stored in a preferences file inside a temporary folder. firstRoute() runs execute() with
 * whether the user just came from onboarding and returns the route.
 */
#include "application/shell/startup_router_service.h"

#include "core/storage/core_local_storage.h"
#include "fakes/fake_app_config.h"
#include "fakes/fixed_dma_service.h"
#include "infrastructure/preferences/key_value_local_storage_service.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

class StartupRouterServiceTest : public ::testing::Test {
protected:
    // Defaults to false, meaning the user has not just come from the onboarding screen.
    QString firstRoute(bool comeFromOnboard = false) { return test::waitFor(service.execute(comeFromOnboard)).route; }
    void launch() { test::waitFor(sessions->increaseSession()); }

    test::TempFolder folder;
    CoreLocalStorage store{folder.path() + QStringLiteral("/preferences.json")};
    std::shared_ptr<SessionStorageService> sessions =
        std::make_shared<SessionStorageService>(std::make_shared<KeyValueLocalStorageService>(store));
    std::shared_ptr<test::FixedDmaService> dma = std::make_shared<test::FixedDmaService>();
    std::shared_ptr<test::FakeAppConfig> config = std::make_shared<test::FakeAppConfig>();
    StartupRouterService service{sessions, dma, config};
};

// Onboarding needs the flag set to "true", the first launch, and a user who has not just seen it.
TEST_F(StartupRouterServiceTest, OnboardingOnTheFirstLaunchOnlyWhenSwitchedOn) {
    config->values.insert(QStringLiteral("show_onboarding_slides"), QStringLiteral("true"));
    launch();
    EXPECT_EQ(firstRoute(), QStringLiteral("/onboarding_screen"));
    // Returning from onboarding goes straight to the scanner, even on the first launch.
    EXPECT_EQ(firstRoute(true), QStringLiteral("/camera"));
    launch();
    EXPECT_EQ(firstRoute(), QStringLiteral("/camera"));
}

// With no config value, onboarding counts as off, even on the first launch.
TEST_F(StartupRouterServiceTest, TheScannerWhenOnboardingIsOff) {
    launch();
    EXPECT_EQ(firstRoute(), QStringLiteral("/camera"));
}

TEST_F(StartupRouterServiceTest, TheConsentScreenComesFirstWhenDue) {
    config->values.insert(QStringLiteral("show_onboarding_slides"), QStringLiteral("true"));
    // A due consent wins over onboarding, whether or not the user came from it.
    dma->due = true;
    launch();
    EXPECT_EQ(firstRoute(), QStringLiteral("/dma"));
    EXPECT_EQ(firstRoute(true), QStringLiteral("/dma"));
}

}  // namespace
