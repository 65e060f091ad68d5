/*
 * Tests the onboarding carousel. The fixture constructor enables the slides through config, waits
 * for a session increase, then routes to the onboarding screen and loads it, so each test starts
 * on page 0 with the first slide's view already logged. slideNumbersLogged collects the slide
 * numbers of the view events in order, and checks along the way that each carries the layout
 * "native_resources". Tests then tap, press keys or rebuild, and check the page, the logged slides
 * and where the router goes.
 */
#include "application/onboarding/onboarding_screen_cubit.h"
#include "ui/onboarding/onboarding_screen_model.h"
#include "ui/settings/settings_screens_fixture.h"

namespace {

class OnboardingScreenTest : public test::SettingsScreensFixture {
protected:
    OnboardingScreenTest() {
        // The flag and the session are set before the screen is shown.
        config->values.insert(QStringLiteral("show_onboarding_slides"), QStringLiteral("true"));
        test::waitFor(sessions->increaseSession());
        router().go(QStringLiteral("/onboarding_screen"));
        EXPECT_TRUE(show(QStringLiteral("onboarding/OnboardingScreen"), QStringLiteral("/onboarding_screen")));
    }

    QList<qint64> slideNumbersLogged() const {
        QList<qint64> numbers;
        for (const auto& event : analytics->events) {
            if (event.name == QLatin1String("view_onboarding_slides")) {
                // Slide numbers are one-based, so page 0 logs 1.
                numbers << event.parameters->value(QStringLiteral("onboarding_slide_number")).toInt();
                EXPECT_EQ(event.parameters->value(QStringLiteral("onboarding_layout")), Value("native_resources"));
            }
        }
        return numbers;
    }
};

TEST_F(OnboardingScreenTest, NextReachesTheLastSlideWhichOffersOnlyContinue) {
    EXPECT_TRUE(shown(QStringLiteral("onboardingSkip")));
    saveScreenshots(QStringLiteral("slides"));
    // Two taps on Next from page 0 reach page 2, the last page, which logs 3 after the 1 logged on
    // load.
    tap(QStringLiteral("onboardingNext"));
    tap(QStringLiteral("onboardingNext"));
    EXPECT_EQ(model<OnboardingScreenModel>()->page(), 2);
    EXPECT_EQ(slideNumbersLogged(), (QList<qint64>{1, 2, 3}));
    EXPECT_TRUE(shown(QStringLiteral("onboardingContinue")));
    EXPECT_FALSE(shown(QStringLiteral("onboardingSkip")));
    EXPECT_FALSE(shown(QStringLiteral("onboardingNext")));

    tap(QStringLiteral("onboardingContinue"));
    // Leaving is waited for rather than checked right after the tap.
    EXPECT_TRUE(test::waitUntil([] { return router().location() == QLatin1String("/camera"); }));
    EXPECT_EQ(lastParameters(QStringLiteral("complete_onboarding")),
              ValueMap({{QStringLiteral("onboarding_layout"), "native_resources"}}));
}

// From the keys alone: Tab reaches Skip and Next, each outlined; Enter on Next walks the slides and,
// as Next goes with the last one, the keys go to Continue, which Space takes.
TEST_F(OnboardingScreenTest, TheKeysWalkTheSlidesAndLeave) {
    QQuickWindow* window = harness.window();
    // Focus counts only if the button holds active focus and its outline child exists and is
    // visible.
    const auto keysOn = [&](const char* name) {
        QQuickItem* button = item(QString::fromLatin1(name));
        auto* outline = button->findChild<QQuickItem*>(QStringLiteral("commonButtonFocus"));
        return window->activeFocusItem() == button && outline && outline->isVisible();
    };
    QTest::keyClick(window, Qt::Key_Tab);
    EXPECT_TRUE(keysOn("onboardingSkip"));
    QTest::keyClick(window, Qt::Key_Tab);
    EXPECT_TRUE(keysOn("onboardingNext"));
    // Two Returns on Next act like the two taps in the previous test.
    QTest::keyClick(window, Qt::Key_Return);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(model<OnboardingScreenModel>()->page(), 2);
    test::settle();
    // Settle first: focus moves to Continue only once Next is gone.
    EXPECT_TRUE(keysOn("onboardingContinue"));
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_TRUE(test::waitUntil([] { return router().location() == QLatin1String("/camera"); }));
}

TEST_F(OnboardingScreenTest, SkipLeavesAtOnceForTheConsentScreenWhenDue) {
    // With the consent screen due, Skip routes to /dma instead of the camera. It logs only the
    // first slide and a single completion.
    dma->due = true;
    tap(QStringLiteral("onboardingSkip"));
    EXPECT_TRUE(test::waitUntil([] { return router().location() == QLatin1String("/dma"); }));
    EXPECT_EQ(slideNumbersLogged(), QList<qint64>{1});
    EXPECT_EQ(eventNames().count(QStringLiteral("complete_onboarding")), 1);
}

TEST_F(OnboardingScreenTest, ARebuildDoesNotLogTheFirstSlideAgainAndSwipesAndBackDoNothing) {
    // Calling built() again and switching the theme both rebuild the screen, and neither logs
    // slide 1 a second time.
    model<OnboardingScreenModel>()->built();
    theme->setValue(ThemeMode::dark);
    test::settle();
    EXPECT_EQ(slideNumbersLogged(), QList<qint64>{1});

    QQuickItem* carousel = item(QStringLiteral("onboardingCarousel"));
    // The carousel is not interactive, so swipes cannot turn the page; Escape and Back leave both
    // the route and the page unchanged.
    EXPECT_FALSE(carousel->property("interactive").toBool());
    QTest::keyClick(harness.window(), Qt::Key_Escape);
    QTest::keyClick(harness.window(), Qt::Key_Back);
    test::settle();
    EXPECT_EQ(router().location(), QStringLiteral("/onboarding_screen"));
    EXPECT_EQ(model<OnboardingScreenModel>()->page(), 0);
}

}  // namespace
