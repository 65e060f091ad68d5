/*
 * Tests the QML ad slots CommonNativeAd and CommonBannerAd, laid out in one column, with the
 * ad-loading fixture's scripted network behind them. Each test registers the theme, the fixture's
 * load service and the trigger service in the service locator, then loads the column. The tests
 * check the slots' implicit sizes, whether their models hold an ad, and which ads the network
 * handed out and disposed. Ads are turned on through switchAdsOn and triggerAds, either before or
 * after the load.
 */
#include "application/settings/theme_cubit.h"
#include "core/ads/no_fill_ad_network.h"
#include "core/di/service_locator.h"
#include "fakes/fixed_ad_trigger_service.h"
#include "infrastructure/ads/ad_load_fixture.h"
#include "resources/l10n/localizations.h"
#include "support/qml_harness.h"
#include "support/themed_screenshots.h"
#include "ui/ads/ads_qml_types.h"
#include "ui/ads/common_banner_ad_model.h"
#include "ui/ads/common_native_ad_model.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/theme_object.h"


namespace {

// The column's width of 390 is the value the size checks compare against; later tests change it
// through the root's width property.
const QByteArray slotsScreen = R"(
import QtQuick
import "qrc:/app/ui/ads"

Column {
    objectName: "slots"
    width: 390
    spacing: 8
    CommonNativeAd {}
    CommonBannerAd {}
}
)";

// Both ad slots in a 390 × 844 window over the real ad-loading service and the scripted network.
class AdSlotsTest : public test::AdLoadFixture {
protected:
    // Runs once before the suite's first test, so the QML types and strings exist before any
    // harness loads the screen.
    static void SetUpTestSuite() {
        Localizations::exposeToQml();
        ThemeObject::exposeToQml();
        exposeAdsToQml();
        test::waitFor(Localizations::instance().loadPreferred());
    }

    AdSlotsTest() {
        auto& locator = ServiceLocator::instance();
        // Reset before registering, so no service from an earlier test is found. The destructor
        // resets again, so nothing registered outlives this fixture's objects.
        locator.reset();
        locator.registerSingleton<ThemeCubit>(theme);
        locator.registerSingleton<AdLoadService>(service);
        locator.registerSingleton<AdTriggerService>(triggers);
    }
    ~AdSlotsTest() override { ServiceLocator::instance().reset(); }

    void turnAdsOn() {
        switchAdsOn();
        test::waitFor(triggers->triggerAds());
    }
    bool load() { return harness.loadText(slotsScreen); }
    QQuickItem* item(const char* name) const { return harness.find(QString::fromLatin1(name)); }
    template <class T>
    T* model(const char* slot) const {
        // The slot must exist: the model is read from its `model` property, and qobject_cast gives
        // null for a model of another type.
        return qobject_cast<T*>(item(slot)->property("model").value<QObject*>());
    }
    void screenshot(const QString& name) const {
        EXPECT_TRUE(harness.grabTo(test::screenshotFolder() + QLatin1Char('/') + name));
    }

    std::shared_ptr<ThemeCubit> theme = std::make_shared<ThemeCubit>();
    // Built with false, the state the ads-off test relies on when it never calls turnAdsOn.
    std::shared_ptr<test::FixedAdTriggerService> triggers = std::make_shared<test::FixedAdTriggerService>(false);
    test::QmlHarness harness;
};

TEST_F(AdSlotsTest, WhileAdsAreOffBothSlotsTakeNoRoomAndNothingLoads) {
    ASSERT_TRUE(load()) << harness.errors().join(QLatin1Char('\n')).toStdString();
    // One pass of events, so any load the slots would start has been started before the network's
    // lists are checked.
    QCoreApplication::processEvents();
    for (const char* slot : {"commonBannerAd", "commonNativeAd"}) {
        EXPECT_EQ(item(slot)->implicitWidth(), 0) << slot;
        EXPECT_EQ(item(slot)->implicitHeight(), 0) << slot;
    }
    EXPECT_TRUE(network->banners.isEmpty());
    EXPECT_TRUE(network->natives.isEmpty());
}

TEST_F(AdSlotsTest, FilledSlotsTakeTheirStatedSizesInLightAndDark) {
    turnAdsOn();
    ASSERT_TRUE(load()) << harness.errors().join(QLatin1Char('\n')).toStdString();
    auto* banner = model<CommonBannerAdModel>("commonBannerAd");
    // Each model fills asynchronously, so both are awaited before any size is read.
    ASSERT_TRUE(test::waitUntil([&] { return banner->hasAd(); }));
    auto* native = model<CommonNativeAdModel>("commonNativeAd");
    ASSERT_TRUE(test::waitUntil([&] { return native->hasAd(); }));

    // The banner is expected at 150 + 32 high and at the column's 390 wide; the native slot at 390
    // by 320.
    EXPECT_EQ(item("commonBannerAd")->implicitHeight(), 150 + 32);
    EXPECT_EQ(item("commonBannerAd")->implicitWidth(), 390);
    EXPECT_EQ(banner->bannerWidth(), 390);
    EXPECT_EQ(item("commonNativeAd")->implicitWidth(), 390);
    EXPECT_EQ(item("commonNativeAd")->implicitHeight(), 320);
    EXPECT_EQ(network->natives.size(), 1);
    screenshot(QStringLiteral("ad_slots_light.png"));

    // Switching to dark makes the native slot obtain a second ad. The wait for two natives catches
    // it; the first ad must be disposed and the new one styled with the dark surface colour.
    theme->setValue(ThemeMode::dark);
    ASSERT_TRUE(test::waitUntil([&] { return network->natives.size() == 2 && native->hasAd(); }));
    EXPECT_TRUE(network->natives.first()->isDisposed());
    EXPECT_EQ(network->natives.last()->style.mainBackgroundColor, AppTheme::darkTheme().colors.surface);
    // One more pass, so the dark ad is laid out before the grab.
    QCoreApplication::processEvents();
    screenshot(QStringLiteral("ad_slots_dark.png"));
}

TEST_F(AdSlotsTest, TheBannerPreloadedForTheDefaultWidthIsTheOneTheSlotShows) {
    ASSERT_TRUE(load());
    EXPECT_EQ(AdLoadService::defaultBannerWidth(), 390);
    switchAdsOn();
    // Preloaded at the default width of 390, the same as the column's width, after the slots were
    // loaded but before ads are triggered.
    service->preloadBanner(AdLoadService::defaultBannerWidth());
    ASSERT_TRUE(test::waitUntil([&] { return service->preloadedBanner() != nullptr; }));

    test::waitFor(triggers->triggerAds());
    auto* banner = model<CommonBannerAdModel>("commonBannerAd");
    ASSERT_TRUE(test::waitUntil([&] { return banner->hasAd(); }));
    // Still one undisposed banner after triggering: the slot took the preloaded one and did not
    // ask the network again.
    ASSERT_EQ(network->banners.size(), 1);
    EXPECT_FALSE(network->banners.first()->isDisposed());
}

TEST_F(AdSlotsTest, AWidthChangeDisposesTheBannerAndObtainsOneForTheNewWidth) {
    turnAdsOn();
    ASSERT_TRUE(load());
    auto* banner = model<CommonBannerAdModel>("commonBannerAd");
    ASSERT_TRUE(test::waitUntil([&] { return banner->hasAd(); }));
    const auto first = network->banners.last();

    // Narrowing from 390 to 360 must dispose the shown banner and bring one 360 wide.
    harness.root()->setProperty("width", 360);
    ASSERT_TRUE(test::waitUntil([&] { return banner->bannerWidth() == 360; }));
    EXPECT_TRUE(first->isDisposed());
    EXPECT_EQ(item("commonBannerAd")->implicitWidth(), 360);
}

TEST_F(AdSlotsTest, ANativeSlotLoadsOnceAndDisposesItsAdWhenItGoes) {
    turnAdsOn();
    ASSERT_TRUE(load());
    auto* native = model<CommonNativeAdModel>("commonNativeAd");
    ASSERT_TRUE(test::waitUntil([&] { return native->hasAd(); }));
    // Two width changes that end where they started must not load a second native ad.
    harness.root()->setProperty("width", 340);
    harness.root()->setProperty("width", 390);
    QCoreApplication::processEvents();
    EXPECT_EQ(network->natives.size(), 1);

    // Deleting the slot must dispose its ad at once; no events are processed in between.
    delete item("commonNativeAd");
    EXPECT_TRUE(network->natives.first()->isDisposed());
}

TEST_F(AdSlotsTest, WithTheNoFillNetworkTheSlotsStayEmpty) {
    network->bannerFailure = NoFillAdNetwork::noFillError();
    network->nativeFailure = NoFillAdNetwork::noFillError();
    turnAdsOn();
    ASSERT_TRUE(load());
    // Both kinds fail with the no-fill error. The wait is bounded by request counts, and only from
    // below for banners.
    ASSERT_TRUE(test::waitUntil([&] { return network->natives.size() == 1 && network->banners.size() >= 1; }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(model<CommonBannerAdModel>("commonBannerAd")->hasAd());
    EXPECT_EQ(item("commonNativeAd")->implicitHeight(), 0);
}

}  // namespace
