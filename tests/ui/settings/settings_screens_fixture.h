/*
 * Builds a gtest fixture that resets the global service locator and fills it with real storage and
 * state holders over a temporary preferences file, alongside recording or scripted fakes. It then
 * loads localizations, exposes the shell types to QML and sends the app router to the settings
 * location. Tests call show() to load one screen's QML into the harness, drive it with tap(), and
 * inspect it through shown(), item(), model() and the recorded analytics. The destructor undoes
 * the global state: popups closed, router emptied, configuration overrides cleared and locator
 * reset, so the next test starts from nothing.
 */
#pragma once

#include "application/onboarding/onboarding_registrations.h"
#include "application/rating/rating_service.h"
#include "application/result/colour_sheet_opener.h"
#include "application/settings/settings_registrations.h"
#include "application/settings/theme_cubit.h"
#include "application/shell/startup_router_service.h"
#include "core/config/service_configuration.h"
#include "core/di/service_locator.h"
#include "core/storage/core_local_storage.h"
#include "domain/ads/ad_trigger_service.h"
#include "domain/consent/ad_permission_service.h"
#include "domain/preferences/anonymous_installation_id.h"
#include "domain/rating/rating_modal_presenter.h"
#include "fakes/fake_app_config.h"
#include "fakes/fixed_connectivity_checker.h"
#include "fakes/fixed_dma_service.h"
#include "fakes/recording_ad_load_service.h"
#include "fakes/reading_share_sheet.h"
#include "fakes/recording_analytics.h"
#include "fakes/recording_error_log.h"
#include "fakes/recording_link_opener.h"
#include "infrastructure/preferences/key_value_local_storage_service.h"
#include "infrastructure/preferences/session_storage_service.h"
#include "infrastructure/sharing/device_share_app_service.h"
#include "platform/review/store_review.h"
#include "resources/l10n/localizations.h"
#include "support/qml_harness.h"
#include "support/settle.h"
#include "support/temp_folder.h"
#include "support/themed_screenshots.h"
#include "support/wait_for.h"
#include "ui/shell/app_router.h"
#include "ui/shell/no_empty_route_observer.h"
#include "ui/shell/shell_qml_types.h"
#include "ui/widgets/overlay_popups.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

namespace test {

// The store's review prompt, available or not as the test sets it; counts the requests.
class SwitchableStoreReview : public StoreReview {
public:
    // Answers with whatever the test last stored in available, which is false until a test sets
    // it.
    QCoro::Task<bool> isAvailable() override { co_return available; }
    QCoro::Task<> requestReview() override {
        // Only counts; nothing is shown, so requests is the one sign that a review was asked for.
        ++requests;
        co_return;
    }
    bool available = false;
    int requests = 0;
};

// Keeps the moments the in-app modal was asked for; the modal closes at once.
class RecordingModalPresenter : public RatingModalPresenter {
public:
    // The completion callback is ignored and the coroutine finishes at once, so awaiting show()
    // never waits on a user; each call appends its moment, repeats included.
    QCoro::Task<> show(RatingMoment moment, Completion) override {
        moments << moment;
        co_return;
    }
    QList<RatingMoment> moments;
};

// Ad trigger with no counting: increments are dropped, and isAdTriggered turns true only after
// triggerAds and then stays true.
class FixedAdTrigger : public AdTriggerService {
public:
    void initValue() override {}
    QCoro::Task<> incrementAdTriggerCount(AdTriggers) override { co_return; }
    bool isAdTriggered() const override { return triggered; }
    QCoro::Task<> triggerAds() override {
        triggered = true;
        co_return;
    }
    bool triggered = false;
};

// Consent stub: updating and presenting never report an error, consent never has to be asked, and
// the revoke option's presence follows revokeRequired.
class ScriptedAdPermission : public AdPermissionService {
public:
    QCoro::Task<std::optional<ConsentFormError>> updateConsentInformation() override { co_return std::nullopt; }
    QCoro::Task<bool> hasToAskConsent() override { co_return false; }
    QCoro::Task<bool> shouldShowRevokeConsentOption() override { co_return revokeRequired; }
    QCoro::Task<std::optional<ConsentFormError>> presentPrivacyOptionsForm() override {
        // Counting here lets a test check that the privacy options form was requested, and how
        // often.
        ++formsShown;
        co_return std::nullopt;
    }
    bool revokeRequired = false;
    int formsShown = 0;
};

class RecordingColourSheetOpener : public ColourSheetOpener {
public:
    // Records each requested source in order and keeps only the latest onChanged callback, which a
    // test can call to act as a change; the id is dropped.
    void open(Uuid, CodeObjectDataSource source, std::function<void()> onChanged) override {
        sources << source;
        changed = std::move(onChanged);
    }
    QList<CodeObjectDataSource> sources;
    std::function<void()> changed;
};

class FixedInstallationId : public AnonymousInstallationId {
public:
    // A constant value, so anything built from the installation id is the same on every run.
    QString value() override { return QStringLiteral("install-42"); }
};

// The settings, theme, help, contact, licence and onboarding screens offscreen over the real
// preference store in a temporary folder, the real review prompt and state holders; analytics,
// links, the share sheet and the outside services are recorded.
class SettingsScreensFixture : public ::testing::Test {
protected:
    // Resetting first drops any registrations left in the process-wide locator by an earlier test.
    SettingsScreensFixture() {
        locator.reset();
        // Fixed configuration values so links the screens build can be compared with known
        // strings; the destructor clears both again.
        ServiceConfiguration::instance().setOverride(QStringLiteral("website_url"), QStringLiteral("https://tivora.example/"));
        ServiceConfiguration::instance().setOverride(QStringLiteral("support_email"), QStringLiteral("help@tivora.example"));
        locator.registerSingleton(theme);
        locator.registerSingleton<NoEmptyRouteObserver>(std::make_shared<NoEmptyRouteObserver>());
        locator.registerSingleton<LocalStorageService>(storage);
        locator.registerSingleton<SessionStorageService>(sessions);
        locator.registerSingleton<AnalyticsService>(analytics);
        locator.registerSingleton<ErrorLogService>(errorLog);
        locator.registerSingleton<AppConfigService>(config);
        locator.registerSingleton<ConnectivityCheckerService>(connectivity);
        locator.registerSingleton<LinkOpener>(links);
        // The real share service over the reading sheet fake, so what the service hands to the
        // sheet can be read back.
        locator.registerSingleton<ShareAppService>(std::make_shared<DeviceShareAppService>(sheet));
        locator.registerSingleton<StoreReview>(storeReview);
        locator.registerSingleton<AdTriggerService>(adTrigger);
        locator.registerSingleton<AdLoadService>(std::make_shared<RecordingAdLoadService>());
        locator.registerSingleton<AdPermissionService>(adPermission);
        locator.registerSingleton<ColourSheetOpener>(colourSheet);
        locator.registerSingleton<AnonymousInstallationId>(std::make_shared<FixedInstallationId>());
        // A factory rather than a singleton: each resolve builds a new router service over the
        // fixture's own sessions, dma and config.
        locator.registerFactory<StartupRouterService>(
            [this] { return std::make_shared<StartupRouterService>(sessions, dma, config); });
        // Wired to the same fakes the tests inspect; the last collaborator yields the app version
        // 1.0.0 through an immediately invoked coroutine lambda.
        locator.registerSingleton(std::make_shared<RatingService>(RatingService::Collaborators{
            connectivity, sessions, storage, config, analytics, storeReview, modal,
            [] { return []() -> QCoro::Task<QString> { co_return QStringLiteral("1.0.0"); }(); }}));
        // Screen registrations come after every service they may resolve is already registered.
        registerSettingsScreens(locator);
        registerOnboarding(locator);
        Localizations::exposeToQml();
        // Blocks until the preferred locale's strings are loaded, so text checks do not race the
        // load.
        waitFor(Localizations::instance().loadPreferred());
        exposeShellToQml(harness.engine());
        // Subclasses may go on to a deeper location before showing their screen.
        router().go(QStringLiteral("/settings"));
    }

    ~SettingsScreensFixture() override {
        // Popups and router pages are cleared before the locator reset, and queued events are
        // processed, so QML torn down here still finds its services.
        OverlayPopups::instance().closeAll();
        while (!router().rootPages().isEmpty())
            router().pop();
        QCoreApplication::processEvents();
        // An empty string clears each override set in the constructor.
        ServiceConfiguration::instance().setOverride(QStringLiteral("website_url"), QString());
        ServiceConfiguration::instance().setOverride(QStringLiteral("support_email"), QString());
        locator.reset();
    }

    static AppRouter& router() { return AppRouter::instance(); }

    // Shows the screen of a QML file under app/ui, as the router would at that location.
    bool show(const QString& file, const QString& location) {
        // The first path segment picks the import folder and the rest the type:
        // settings/ThemesScreen imports qrc:/app/ui/settings and creates ThemesScreen named
        // screen, filling a 390×844 root beside a CommonDialogHost.
        const QByteArray qml = QStringLiteral(
                                   "import QtQuick\nimport \"qrc:/app/ui/widgets\"\nimport \"qrc:/app/ui/%1\"\n"
                                   "Item {\n width: 390; height: 844\n"
                                   " %2 { objectName: \"screen\"; anchors.fill: parent; pageLocation: \"%3\" }\n"
                                   " CommonDialogHost {}\n}\n")
                                   .arg(file.section(QLatin1Char('/'), 0, 0), file.section(QLatin1Char('/'), 1), location)
                                   .toUtf8();
        const bool loaded = harness.loadText(qml);
        // A load failure is reported with the harness errors but does not stop the test; the
        // caller gets false and decides.
        EXPECT_TRUE(loaded) << harness.errors().join('\n').toStdString();
        settle();
        return loaded;
    }

    template <class Model>
    Model* model() const {
        auto* screen = harness.find<QQuickItem>(QStringLiteral("screen"));
        // Null when no screen is loaded, when its model property holds no QObject, or when that
        // object is not a Model.
        return screen ? qobject_cast<Model*>(screen->property("model").value<QObject*>()) : nullptr;
    }

    QQuickItem* item(const QString& objectName) const { return harness.need<QQuickItem>(objectName); }

    // False both for an item that is absent and for one that exists but is hidden.
    bool shown(const QString& objectName) const {
        auto* found = harness.find<QQuickItem>(objectName);
        return found && found->isVisible();
    }

    void tap(const QString& objectName) {
        // When item() yields null the click is skipped, yet settle still runs.
        if (QQuickItem* target = item(objectName))
            harness.click(target);
        settle();
    }

    // Names come in recording order with repeats kept, so a test can count how often one event was
    // logged.
    QStringList eventNames() const {
        QStringList names;
        for (const auto& event : analytics->events)
            names << event.name;
        return names;
    }

    ValueMap lastParameters(const QString& name) const {
        // Searches from the newest event backwards, so the latest of repeated events wins; an
        // event logged without parameters gives an empty map.
        for (auto it = analytics->events.crbegin(); it != analytics->events.crend(); ++it) {
            if (it->name == name)
                return it->parameters.value_or(ValueMap());
        }
        // A missing event fails the test without aborting it and yields an empty map.
        ADD_FAILURE() << "no event " << name.toStdString();
        return {};
    }

    // <name>_light.png and <name>_dark.png under build/screenshots/settings/.
    void saveScreenshots(const QString& name) {
        // The setter lambda lets the helper switch the theme cubit for each shot; the current mode
        // and a 250 ms delay are passed along.
        test::saveThemedScreenshots(harness, [this](ThemeMode mode) { theme->setValue(mode); }, QStringLiteral("settings"),
                                    name, std::chrono::milliseconds(250), theme->state().themeMode);
        settle();
    }

    // A reference to the process-wide locator; the fixture only resets and fills it.
    ServiceLocator& locator = ServiceLocator::instance();
    TempFolder folder;
    // Members are built in declaration order: the folder before this store, this store before
    // storage and storage before sessions, so moving these lines would build over unconstructed
    // objects.
    CoreLocalStorage preferences{folder.filePath(QStringLiteral("preferences.json"))};
    std::shared_ptr<ThemeCubit> theme = std::make_shared<ThemeCubit>();
    std::shared_ptr<LocalStorageService> storage = std::make_shared<KeyValueLocalStorageService>(preferences);
    std::shared_ptr<SessionStorageService> sessions = std::make_shared<SessionStorageService>(storage);
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<RecordingErrorLog> errorLog = std::make_shared<RecordingErrorLog>();
    std::shared_ptr<FakeAppConfig> config = std::make_shared<FakeAppConfig>();
    // Connectivity is fixed to online for every test.
    std::shared_ptr<FixedConnectivityChecker> connectivity = std::make_shared<FixedConnectivityChecker>(true);
    std::shared_ptr<RecordingLinkOpener> links =
        std::make_shared<RecordingLinkOpener>(QSet<QString>{QStringLiteral("https"), QStringLiteral("mailto")});
    std::shared_ptr<ReadingShareSheet> sheet = std::make_shared<ReadingShareSheet>();
    std::shared_ptr<SwitchableStoreReview> storeReview = std::make_shared<SwitchableStoreReview>();
    std::shared_ptr<RecordingModalPresenter> modal = std::make_shared<RecordingModalPresenter>();
    std::shared_ptr<FixedAdTrigger> adTrigger = std::make_shared<FixedAdTrigger>();
    std::shared_ptr<ScriptedAdPermission> adPermission = std::make_shared<ScriptedAdPermission>();
    std::shared_ptr<RecordingColourSheetOpener> colourSheet = std::make_shared<RecordingColourSheetOpener>();
    std::shared_ptr<FixedDmaService> dma = std::make_shared<FixedDmaService>();
    // Declared last, so among the members it is destroyed first, before the shared services its
    // QML used are released.
    QmlHarness harness;
};

}  // namespace test
