/*
 * Tests the consent screen by loading its QML and checking taps, links, layout and theme. The
 * fixture's members build the services in declaration order. Its constructor resets the service
 * locator and registers them, so each test starts from a clean locator. Continuing stores the
 * acceptance, passes the consent to attribution and analytics, and routes to the camera. A last
 * test drives the screen model alone with a consent service that fails.
 */
#include "application/settings/theme_cubit.h"
#include "application/shell/startup_router_service.h"
#include "core/analytics/core_firebase_analytics.h"
#include "core/attribution/core_appsflyer_attribution.h"
#include "fakes/local_startup_adapters.h"
#include "support/temp_folder.h"
#include "core/di/service_locator.h"
#include "domain/analytics/error_log_service.h"
#include "fakes/fake_app_config.h"
#include "fakes/fixed_connectivity_checker.h"
#include "fakes/fixed_dma_service.h"
#include "fakes/recording_error_log.h"
#include "fakes/recording_link_opener.h"
#include "fakes/scripted_method_call_handler.h"
#include "infrastructure/analytics/core_attribution_service.h"
#include "infrastructure/consent/dma_screen_service.h"
#include "infrastructure/preferences/session_storage_service.h"
#include "resources/l10n/localizations.h"
#include "support/qml_harness.h"
#include "support/scoped_configuration.h"
#include "support/temp_preferences.h"
#include "support/themed_screenshots.h"
#include "ui/consent/consent_qml_types.h"
#include "ui/consent/dma_screen_model.h"
#include "ui/shell/app_router.h"
#include "ui/shell/navigation_registrations.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/theme_object.h"
#include "ui/widgets/widgets_qml_types.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The consent the attribution service keeps until its session may start.
AppsflyerConsent consentOf(const ThirdPartySharing& sharing) {
    // Only the three consent flags are copied, and the fourth member is left empty.
    return {sharing.subjectToGdpr, sharing.dataUsageConsent, sharing.adsPersonalizationConsent, std::nullopt};
}

// The consent screen over the real consent service, start-up router and preferences, with the
// region check answering "inside" and a recording link opener.
class DmaScreenTest : public ::testing::Test {
protected:
    // QML types and localizations are set up once per suite. loadPreferred is waited on so the
    // screen's texts exist before the first load.
    static void SetUpTestSuite() {
        Localizations::exposeToQml();
        ThemeObject::exposeToQml();
        exposeWidgetsToQml();
        exposeConsentToQml();
        test::waitFor(Localizations::instance().loadPreferred());
    }

    // The website address feeds the small-print links, the remote flag turns the screen on, and
    // the region bridge answers true. The locator is reset before registering, so no singleton
    // from an earlier test is reused. The members are already built here because they are
    // initialised before the constructor body runs.
    DmaScreenTest() {
        configuration.set(QStringLiteral("website_url"), QStringLiteral("https://tivora.example"));
        config->values.insert(QStringLiteral("show_dma_dialog"), QStringLiteral("true"));
        region->answer = QVariant(true);
        auto& locator = ServiceLocator::instance();
        locator.reset();
        registerNavigation(locator);
        locator.registerSingleton<ThemeCubit>(theme);
        locator.registerSingleton<DmaService>(dma);
        locator.registerSingleton<StartupRouterService>(std::make_shared<StartupRouterService>(
            std::make_shared<SessionStorageService>(preferences.storage), dma, config));
        locator.registerSingleton<ConnectivityCheckerService>(std::make_shared<test::FixedConnectivityChecker>(true));
        locator.registerSingleton<ErrorLogService>(errorLog);
        locator.registerSingleton<LinkOpener>(links);
    }
    // Resetting again drops this test's singletons, which refer to members about to be destroyed.
    ~DmaScreenTest() override { ServiceLocator::instance().reset(); }

    // Returns false when the QML fails to load, leaving the errors in the harness for the caller
    // to print. The root's height is set as well as the window's, and pending events are processed
    // so layout bindings settle before sizes are read.
    bool load(int height) {
        if (!harness.load(QUrl(QStringLiteral("qrc:/app/ui/consent/DmaScreen.qml"))))
            return false;
        harness.window()->resize(390, height);
        harness.root()->setProperty("height", height);
        QCoreApplication::processEvents();
        return true;
    }
    QQuickItem* item(const char* name) const { return harness.find(QString::fromLatin1(name)); }
    void screenshot(const QString& name) const {
        EXPECT_TRUE(harness.grabTo(test::screenshotFolder() + QLatin1Char('/') + name));
    }

    test::ScopedConfiguration configuration;
    test::TempPreferences preferences;
    std::shared_ptr<test::FakeAppConfig> config = std::make_shared<test::FakeAppConfig>();
    std::shared_ptr<test::ScriptedMethodCallHandler> region = std::make_shared<test::ScriptedMethodCallHandler>();
    // Declared after region so the scripted answer exists when the handler is installed.
    test::ScopedChannelHandler installed{QStringLiteral("eea_region_bridge"), region};
    test::TempFolder adaptersFolder;
    test::LocalStartupAdapters adapters{adaptersFolder.filePath(QStringLiteral("preferences.json"))};
    CoreAppsflyerAttribution& appsflyer = adapters.appsflyer;
    CoreFirebaseAnalytics& firebase = adapters.firebaseAnalytics;
    // Declared after config, preferences and adapters because its initialiser uses all three.
    std::shared_ptr<DmaScreenService> dma = std::make_shared<DmaScreenService>(
        config, preferences.storage, std::make_shared<CoreAttributionService>(appsflyer), firebase);
    std::shared_ptr<ThemeCubit> theme = std::make_shared<ThemeCubit>();
    std::shared_ptr<test::RecordingErrorLog> errorLog = std::make_shared<test::RecordingErrorLog>();
    std::shared_ptr<test::RecordingLinkOpener> links =
        std::make_shared<test::RecordingLinkOpener>(QSet<QString>{QStringLiteral("https")});
    test::QmlHarness harness;
};

TEST_F(DmaScreenTest, ContinueStoresTheAcceptanceReportsConsentWithGdprAndGoesToTheNextRoute) {
    // Waiting here confirms that the remote flag and the region answer lead to showing the screen
    // before it is loaded.
    ASSERT_TRUE(test::waitFor(dma->shouldShowDmaScreen()));
    ASSERT_TRUE(load(844)) << harness.errors().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(item("dmaLoaderBox")->isVisible());
    screenshot(QStringLiteral("dma_screen_light.png"));

    // The wait is on the route. The checks after it expect the acceptance to be stored by then,
    // with consent marked as GDPR-applicable and both consents granted, and ad-personalisation
    // signals turned on.
    harness.click(item("dmaContinueButton"));
    ASSERT_TRUE(test::waitUntil([] { return AppRouter::instance().location() == QLatin1String("/camera"); }));
    EXPECT_EQ(preferences.storage->readBool(QStringLiteral("user_accepted_dma")), true);
    EXPECT_EQ(appsflyer.pendingConsent(), consentOf(ThirdPartySharing{true, true, true}));
    EXPECT_EQ(firebase.adPersonalizationSignals(), true);
    EXPECT_TRUE(errorLog->errors.isEmpty());
}

// At a height of 640 the top gap is compact at 145. One more pixel switches it to 252, so 640 is
// the last compact height.
TEST_F(DmaScreenTest, TheLayoutIsCompactUpTo640High) {
    ASSERT_TRUE(load(640)) << harness.errors().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(item("dmaTopGap")->height(), 145);
    screenshot(QStringLiteral("dma_screen_light_compact.png"));
    harness.window()->resize(390, 641);
    harness.root()->setProperty("height", 641);
    QCoreApplication::processEvents();
    EXPECT_EQ(item("dmaTopGap")->height(), 252);
}

TEST_F(DmaScreenTest, TheLinksOfTheSmallPrintReachTheLinkOpenerWithTheConfiguredAddresses) {
    ASSERT_TRUE(load(844));
    QQuickItem* smallPrint = item("dmaSmallPrint");
    const QString text = smallPrint->property("text").toString();
    QStringList hrefs;
    // Each href is pulled from the rich text, so the test checks that both links are built from
    // the configured website address plus a path.
    for (const auto& match : QRegularExpression(QStringLiteral("href=\"([^\"]*)\"")).globalMatch(text))
        hrefs << match.captured(1);
    ASSERT_EQ(hrefs, (QStringList{QStringLiteral("https://tivora.example/terms-of-use"),
                                  QStringLiteral("https://tivora.example/privacy-policy")}));
    // linkActivated is emitted as a tap on each link would emit it. The wait allows the opener to
    // be called asynchronously.
    for (const QString& href : hrefs)
        QMetaObject::invokeMethod(smallPrint, "linkActivated", Q_ARG(QString, href));
    ASSERT_TRUE(test::waitUntil([&] { return links->opened.size() == 2; }));
    EXPECT_EQ(links->opened, (QList<QUrl>{QUrl(hrefs[0]), QUrl(hrefs[1])}));
}

TEST_F(DmaScreenTest, TheSmallPrintIsBlackInTheLightThemeAndReadableInTheDarkTheme) {
    ASSERT_TRUE(load(640));
    EXPECT_EQ(item("dmaSmallPrint")->property("color").value<QColor>(), QColor(Qt::black));
    // The theme change reaches the QML through bindings, so events are processed before the colour
    // is read again.
    theme->setValue(ThemeMode::dark);
    QCoreApplication::processEvents();
    EXPECT_EQ(item("dmaSmallPrint")->property("color").value<QColor>(), AppTheme::darkTheme().text);
    screenshot(QStringLiteral("dma_screen_dark_compact.png"));
}

// Runs the screen model without QML on a consent service that fails. The tap sets loading at once,
// the acceptance is still recorded as one true pair, one error is logged, and the router still
// opens the camera. The locator is reset by hand because this plain test has no fixture to do it.
TEST(DmaScreenModelTest, WhenTheNextRouteCannotBeChosenTheFailureIsLoggedAndTheScannerOpens) {
    auto errorLog = std::make_shared<test::RecordingErrorLog>();
    auto& locator = ServiceLocator::instance();
    locator.reset();
    locator.registerSingleton<ErrorLogService>(errorLog);
    test::TempPreferences preferences;
    auto failing = std::make_shared<test::FixedDmaService>();
    failing->fails = true;
    AppRouter router;
    DmaScreenModel model(failing, std::make_shared<StartupRouterService>(
                                      std::make_shared<SessionStorageService>(preferences.storage), failing,
                                      std::make_shared<test::FakeAppConfig>()),
                         router);
    model.continueTapped();
    EXPECT_TRUE(model.loading());
    ASSERT_TRUE(test::waitUntil([&] { return router.location() == QLatin1String("/camera"); }));
    EXPECT_EQ(failing->acceptances, (QList<std::pair<bool, bool>>{{true, true}}));
    EXPECT_EQ(errorLog->errors.size(), 1);
    locator.reset();
}

}  // namespace
