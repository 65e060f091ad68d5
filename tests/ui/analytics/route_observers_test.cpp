/*
 * Tests the route observers that report screen views. The router gets a
 * FirebaseAnalyticsRouteObserver on its root, and CoreAmplitudeRouteObservers on both its root and
 * its tab shell. Navigation is then checked against the events each analytics object recorded.
 * Before the observers are added, the fixture prepares storage in a temporary folder, writes
 * installation_date, and initialises both analytics objects.
 */
#include "core/analytics/core_amplitude_analytics.h"
#include "core/analytics/core_firebase_analytics.h"
#include "core/crashlytics/core_crashlytics.h"
#include "core/storage/core_local_storage.h"
#include "infrastructure/analytics/firebase_crashlytics_service.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"
#include "ui/analytics/core_amplitude_route_observer.h"
#include "ui/analytics/firebase_analytics_route_observer.h"
#include "ui/shell/app_router.h"

#include <gtest/gtest.h>

namespace {

class RouteObserversTest : public ::testing::Test {
protected:
    RouteObserversTest() {
        // Cleared before each test, so the rule that drops a repeated screen does not compare
        // against a screen from an earlier test.
        CoreAmplitudeRouteObserver::resetLastScreen();
        test::waitFor(storage.init());
        // Written before firebase.init(), which is built over this same storage.
        test::waitFor(storage.write(QStringLiteral("installation_date"), Value(1)));
        test::waitFor(firebase.init());
        test::waitFor(amplitude.init());
        router.addRootObserver(std::make_shared<FirebaseAnalyticsRouteObserver>(firebase));
        router.addRootObserver(std::make_shared<CoreAmplitudeRouteObserver>(amplitude, crashlytics));
        // The same kind of observer sits on both the root and the shell, yet the test expects one
        // view per shell page, not two.
        router.addShellObserver(std::make_shared<CoreAmplitudeRouteObserver>(amplitude, crashlytics));
    }

    QStringList amplitudeNames() const {
        QStringList names;
        for (const AnalyticsEvent& event : amplitude.events())
            names.append(event.name);
        return names;
    }

    test::TempFolder folder;
    CoreLocalStorage storage{folder.filePath(QStringLiteral("preferences.json"))};
    CoreCrashlytics crashlytics;
    CoreFirebaseAnalytics firebase{storage, std::make_shared<FirebaseCrashlyticsService>(crashlytics)};
    CoreAmplitudeAnalytics amplitude{std::make_shared<FirebaseCrashlyticsService>(crashlytics)};
    AppRouter router;
};

TEST_F(RouteObserversTest, ScreenViewsAreNamedAfterTheLocationOnceEachAndSkipSomeScreens) {
    router.go(QStringLiteral("/splash"));
    EXPECT_TRUE(amplitude.events().isEmpty()) << "nothing while the root navigator is not shown";
    router.setRootNavigatorShown(true);

    // A page of the tab shell is seen by the shell's observer and the root's: one view.
    router.go(QStringLiteral("/camera"));
    // Opened twice with the same argument, yet only one view_screen_batch_scan is expected.
    router.open(QStringLiteral("/camera/batch-scan"), QVariant(1));
    router.open(QStringLiteral("/camera/batch-scan"), QVariant(1));
    // This location adds nothing to the expected list: it is one of the skipped screens.
    router.go(QStringLiteral("/settings/licenses"));
    router.go(QStringLiteral("/code-creation-menu"));
    router.open(QStringLiteral("/settings/themes"));
    // Popping from themes back to code-creation-menu reports that screen again. A name may
    // therefore repeat when it is not the one just reported.
    router.pop();

    EXPECT_EQ(amplitudeNames(), (QStringList{QStringLiteral("view_screen_camera"), QStringLiteral("view_screen_batch_scan"),
                                             QStringLiteral("view_screen_code_creation_menu"),
                                             QStringLiteral("view_screen_themes"),
                                             QStringLiteral("view_screen_code_creation_menu")}));
    ASSERT_FALSE(firebase.events().isEmpty());
    // The root's firebase observer names the view by the location itself, while the amplitude
    // names are derived from it: /code-creation-menu becomes view_screen_code_creation_menu.
    EXPECT_EQ(firebase.events().last().name, QStringLiteral("screen_view"));
    EXPECT_EQ(firebase.events().last().parameters->value(QStringLiteral("screen_name")),
              Value(QStringLiteral("/code-creation-menu")));
}

}  // namespace
