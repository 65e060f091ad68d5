/*
 * Tests the trigger service, which counts app starts in the stored ad_start_session_count and
 * compares the count with the remote ad_trigger_start_session threshold. Once the threshold is
 * reached with consent, it stores ads_triggered, emits the notifier signal and asks the ad loader
 * to preload. A threshold of -1 never triggers, an out-of-range stored count starts again from
 * zero, and once ads are on they stay on. A recording loader stands in for real loading so its
 * calls can be compared as strings.
 */
#include "fakes/recording_ad_load_service.h"
#include "infrastructure/ads/ad_trigger_service_impl.h"
#include "infrastructure/ads/ad_load_fixture.h"

#include <QSignalSpy>

#include <limits>

namespace {

class AdTriggerServiceImplTest : public test::AdLoadFixture {
protected:
    // The threshold is 3 unless a test overrides it; it is read on each start, so changing it
    // mid-test takes effect at the next start.
    AdTriggerServiceImplTest() { config->values.insert(QStringLiteral("ad_trigger_start_session"), QStringLiteral("3")); }

    void start() { test::waitFor(triggers.incrementAdTriggerCount(AdTriggers::startSession)); }
    std::optional<qint64> count() const { return preferences.storage->readInt(QStringLiteral("ad_start_session_count")); }

    std::shared_ptr<test::RecordingAdLoadService> adLoad = std::make_shared<test::RecordingAdLoadService>();
    AdTriggerServiceImpl triggers{AdTriggerServiceImpl::Collaborators{
        preferences.storage, config, analytics, std::make_shared<AdmobGdprPermissionService>(consent), adLoad}};
};

// Below the threshold consent is not even consulted. The third start triggers once, then preloads
// a banner at the default width and then the full-screen ads.
TEST_F(AdTriggerServiceImplTest, TheThirdStartSwitchesAdsOnWithThreshold3AndTheyStayOn) {
    QSignalSpy notified(&triggers, &AdTriggerService::adTriggeredNotifierChanged);
    start();
    start();
    EXPECT_FALSE(triggers.isAdTriggered());
    EXPECT_TRUE(consent->calls.isEmpty());
    start();
    EXPECT_TRUE(triggers.isAdTriggered());
    EXPECT_TRUE(triggers.adTriggeredNotifier());
    EXPECT_EQ(notified.count(), 1);
    EXPECT_EQ(adLoad->calls().calls(),
              (QStringList{QStringLiteral("preloadBanner %1").arg(AdLoadService::defaultBannerWidth()),
                           QStringLiteral("preloadFullScreenAds")}));

    // After triggering, the threshold is disabled: the fourth start still counts to 4, ads stay on
    // and consent is not asked again.
    config->values.insert(QStringLiteral("ad_trigger_start_session"), QStringLiteral("-1"));
    start();
    EXPECT_EQ(count(), 4);
    EXPECT_TRUE(triggers.isAdTriggered());
    EXPECT_EQ(consent->calls.count(QStringLiteral("update")), 1);
}

TEST_F(AdTriggerServiceImplTest, ACountOutOfRangeStartsAgainFromZero) {
    config->values.insert(QStringLiteral("ad_trigger_start_session"), QStringLiteral("-1"));
    // Both the largest qint64 and a negative count are out of range; each is treated as zero, so
    // one start stores 1.
    for (const qint64 stored : {std::numeric_limits<qint64>::max(), qint64(-5)}) {
        test::waitFor(preferences.storage->write(QStringLiteral("ad_start_session_count"), stored));
        start();
        EXPECT_EQ(count(), 1) << stored;
    }
}

TEST_F(AdTriggerServiceImplTest, WithTheThresholdAtMinusOneAdsNeverSwitchOn) {
    config->values.insert(QStringLiteral("ad_trigger_start_session"), QStringLiteral("-1"));
    for (int i = 0; i < 5; ++i)
        start();
    EXPECT_EQ(count(), 5);
    EXPECT_FALSE(triggers.isAdTriggered());
    EXPECT_TRUE(consent->calls.isEmpty());
}

TEST_F(AdTriggerServiceImplTest, WithoutConsentAtTheThresholdAdsStayOffUntilALaterStartWithConsent) {
    // Consent is asked at the third start and refused, so the flag is never written and reads back
    // absent rather than false.
    refuseConsent();
    for (int i = 0; i < 3; ++i)
        start();
    EXPECT_FALSE(triggers.isAdTriggered());
    EXPECT_EQ(preferences.storage->readBool(QStringLiteral("ads_triggered")), std::nullopt);
    consent->adsAllowed = true;
    start();
    EXPECT_TRUE(triggers.isAdTriggered());
    // The comparison is at-or-above: the fourth start, with count 4 against threshold 3, asks
    // consent again and now triggers, which makes two updates in all.
    EXPECT_EQ(consent->calls.count(QStringLiteral("update")), 2);
}

TEST_F(AdTriggerServiceImplTest, TheNotifierStartsFromTheStoredFlag) {
    // The flag is written after triggers was built, so a new instance picks it up at construction
    // while the old one sees it only after initValue.
    switchAdsOn();
    AdTriggerServiceImpl restarted{AdTriggerServiceImpl::Collaborators{
        preferences.storage, config, analytics, std::make_shared<AdmobGdprPermissionService>(consent), adLoad}};
    EXPECT_TRUE(restarted.adTriggeredNotifier());
    EXPECT_FALSE(triggers.adTriggeredNotifier());
    triggers.initValue();
    EXPECT_TRUE(triggers.adTriggeredNotifier());
}

}  // namespace
