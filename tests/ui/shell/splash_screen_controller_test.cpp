/*
 * Drives the splash screen controller over the real start-up, start-up routing and update-version
 * services, with fakes and local adapters underneath. Each launch goes to /splash, builds a
 * controller on the shared router, calls start() and animationStopped(), then waits for finished.
 * The tests check where the launch lands and what it leaves in analytics, crash reports and logs.
 * The fixture fills the service locator in its constructor and resets it on destruction.
 * Preferences persist in a temporary file between launches of one test, which is what separates a
 * first launch from later ones.
 */
#include "ui/shell/splash_screen_controller.h"

#include "application/notifications/remote_notification_service.h"
#include "application/settings/theme_cubit.h"
#include "application/shell/main_screen_cubit.h"
#include "application/shell/startup_router_service.h"
#include "application/shell/startup_service.h"
#include "core/async/completer.h"
#include "core/braze/core_braze.h"
#include "core/braze/desktop_messaging_sdk.h"
#include "core/di/service_locator.h"
#include "core/di/unowned.h"
#include "core/installations/core_firebase_installations.h"
#include "core/config/service_configuration.h"
#include "fakes/fake_app_config.h"
#include "fakes/fake_clock.h"
#include "fakes/fixed_connectivity_checker.h"
#include "fakes/recording_link_opener.h"
#include "fakes/fixed_dma_service.h"
#include "fakes/local_startup_adapters.h"
#include "fakes/recording_analytics.h"
#include "fakes/fixed_ad_trigger_service.h"
#include "fakes/recording_ad_load_service.h"
#include "fakes/recording_app_open_ad_functionalities.h"
#include "infrastructure/analytics/firebase_crashlytics_service.h"
#include "infrastructure/notifications/braze_remote_notifications_service.h"
#include "infrastructure/preferences/key_value_local_storage_service.h"
#include "infrastructure/version/native_store_version_service.h"
#include "infrastructure/version/update_version_service.h"
#include "support/captured_log.h"
#include "support/fake_http_server.h"
#include "platform/permissions/system_permissions.h"
#include "support/scoped_configuration.h"
#include "support/settle.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"
#include "ui/settings/new_version_app_dialog.h"
#include "ui/shell/app_router.h"

#include <QPointer>
#include <QLocalSocket>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The tracking prompt's check, which can be made to fail.
class FailingOptInSession : public OptInSessionService {
public:
    // Checking hold first lets a test keep this step pending, and only afterwards decide through
    // fails whether it ends in an error or in false. Answering false means no native modal is
    // asked for.
    QCoro::Task<bool> shouldShowNativeModal() override {
        if (hold)
            co_await Completer::future(hold);
        if (fails)
            throw std::runtime_error("tracking prompt unavailable");
        co_return false;
    }
    QCoro::Task<> showNativeModal() override { co_return; }

    bool fails = false;
    // While set and not completed, the check does not answer.
    std::shared_ptr<Completer> hold;
};

// Keeps the push-redirection listener the splash registers.
class CapturingRemoteNotifications : public IRemoteNotificationService {
public:
    // A later registration replaces the earlier listener. registrations counts the calls, so tests
    // can check that the splash registers exactly once per launch.
    void registerPushRedirectionListener(PushRedirectionListener given) override {
        listener = std::move(given);
        ++registrations;
    }
    QCoro::Task<> registerDeviceAndRequestPushNotifications() override { co_return; }

    PushRedirectionListener listener;
    int registrations = 0;
};

// The splash over the real start-up services, the outside services' local layers and a preference
// file of its own; every failure ends up in the local crash reports.
class SplashScreenControllerTest : public ::testing::Test {
public:
    // The start-up, router and update-version services are registered as factories whose lambdas
    // build a new instance on each call, over the fixture's shared members; the fixture's own
    // objects are registered as singletons.
    SplashScreenControllerTest() {
        locator.reset();
        locator.registerSingleton<AnalyticsService>(analytics);
        locator.registerSingleton<ErrorLogService>(local.errorLog);
        // coreStartup is a plain fixture member, not a shared pointer, so it is handed out wrapped
        // by unowned.
        locator.registerFactory<CoreStartupService>([this] { return unowned(coreStartup); });
        locator.registerFactory<StartupService>([this] {
            return std::make_shared<StartupService>(StartupService::Collaborators{
                sessions, analytics, std::make_shared<test::FixedAdTriggerService>(), optIn, coreStartup, local.amplitude,
                installations, std::make_shared<test::RecordingAdLoadService>()});
        });
        locator.registerFactory<StartupRouterService>(
            [this] { return std::make_shared<StartupRouterService>(sessions, dma, config); });
        locator.registerSingleton<AppOpenAdFunctionalities>(std::make_shared<test::RecordingAppOpenAdFunctionalities>());
        locator.registerSingleton<LocalStorageService>(storage);
        locator.registerSingleton(theme);
        locator.registerSingleton(mainScreen);
        locator.registerSingleton<IRemoteNotificationService>(notifications);
        locator.registerFactory<UpdateVersionService>([this] {
            // The error log is looked up in the locator when this lambda runs, not when the
            // factory is registered.
            return std::make_shared<UpdateVersionService>(
                sessions, config, std::make_shared<NativeStoreVersionService>(locator.get<ErrorLogService>()));
        });
        locator.registerSingleton<ConnectivityCheckerService>(connectivity);
        locator.registerSingleton<LinkOpener>(links);
        router.setRootNavigatorShown(true);
    }
    // Resetting here keeps this fixture's services out of the next test's locator.
    ~SplashScreenControllerTest() override { locator.reset(); }

    // One launch: the splash plays its animation and runs the start-up; answers where it went.
    QString launch() {
        // Every launch restarts from /splash, so the returned location is this launch's first
        // route.
        router.go(QStringLiteral("/splash"));
        SplashScreenController splash(router);
        QSignalSpy finished(&splash, &SplashScreenController::finished);
        splash.start();
        // The controller leaves only after both start() and animationStopped(), so a launch calls
        // both. If finished never fires, the expectation fails the test without aborting it, and
        // the current location is still returned.
        splash.animationStopped();
        EXPECT_TRUE(test::waitUntil([&] { return finished.count() == 1; }));
        return router.location();
    }

    // Counts by exact name across every launch in the test, because the recording analytics is one
    // fixture member shared by all launches.
    qsizetype eventCount(const QString& name) const {
        return std::count_if(analytics->events.begin(), analytics->events.end(),
                             [&](const auto& event) { return event.name == name; });
    }

    ServiceLocator& locator = ServiceLocator::instance();
    test::TempFolder folder;
    // Declared after folder because members are built in declaration order and the file path must
    // exist first. Sessions and first-launch data kept in this file carry over between launches of
    // one test, but not between tests.
    test::LocalStartupAdapters local{folder.path() + QStringLiteral("/preferences.json")};
    // Built from local, so it must stay declared below it.
    CoreStartupService coreStartup{local.adapters(), local.errorLog};
    CoreFirebaseInstallations installations;
    std::shared_ptr<LocalStorageService> storage = std::make_shared<KeyValueLocalStorageService>(local.localStorage);
    // Session numbers go through storage, so they live in the same preference file as everything
    // else.
    std::shared_ptr<SessionStorageService> sessions = std::make_shared<SessionStorageService>(storage);
    std::shared_ptr<test::RecordingAnalytics> analytics = std::make_shared<test::RecordingAnalytics>();
    std::shared_ptr<FailingOptInSession> optIn = std::make_shared<FailingOptInSession>();
    std::shared_ptr<test::FixedDmaService> dma = std::make_shared<test::FixedDmaService>();
    std::shared_ptr<test::FakeAppConfig> config = std::make_shared<test::FakeAppConfig>();
    std::shared_ptr<ThemeCubit> theme = std::make_shared<ThemeCubit>();
    std::shared_ptr<MainScreenCubit> mainScreen = std::make_shared<MainScreenCubit>();
    std::shared_ptr<CapturingRemoteNotifications> notifications = std::make_shared<CapturingRemoteNotifications>();
    std::shared_ptr<test::FixedConnectivityChecker> connectivity = std::make_shared<test::FixedConnectivityChecker>();
    std::shared_ptr<test::RecordingLinkOpener> links =
        std::make_shared<test::RecordingLinkOpener>(QSet<QString>{QStringLiteral("https")});
    AppRouter router;
};

// The first launch, with slides on, goes to onboarding as session 1 and logs the first-open event.
// The second launch reads the same file, so it is session 2: the first-open count stays 1,
// start_session reaches 2, and the route is the camera.
TEST_F(SplashScreenControllerTest, TheFirstLaunchShowsTheSlidesWhenSwitchedOnAndLaterLaunchesTheScanner) {
    config->values.insert(QStringLiteral("show_onboarding_slides"), QStringLiteral("true"));
    EXPECT_EQ(launch(), QStringLiteral("/onboarding_screen"));
    EXPECT_EQ(sessions->currentSession(), 1);
    EXPECT_EQ(eventCount(QStringLiteral("view_screen_splash")), 1);
    EXPECT_EQ(eventCount(QStringLiteral("open_app_first_time")), 1);
    EXPECT_EQ(eventCount(QStringLiteral("start_session")), 1);

    EXPECT_EQ(launch(), QStringLiteral("/camera"));
    EXPECT_EQ(sessions->currentSession(), 2);
    EXPECT_EQ(eventCount(QStringLiteral("open_app_first_time")), 1);
    EXPECT_EQ(eventCount(QStringLiteral("start_session")), 2);
    // An empty crash-report list means that no start-up step failed in either launch.
    EXPECT_TRUE(local.crashlytics.reports().isEmpty());
}

TEST_F(SplashScreenControllerTest, TheFirstLaunchGoesToTheScannerWhenTheSlidesAreOff) {
    EXPECT_EQ(launch(), QStringLiteral("/camera"));
}

TEST_F(SplashScreenControllerTest, TheConsentScreenComesFirstWhenDue) {
    config->values.insert(QStringLiteral("show_onboarding_slides"), QStringLiteral("true"));
    // With consent due, /dma wins even though the slides are on, so consent is decided before
    // onboarding.
    dma->due = true;
    EXPECT_EQ(launch(), QStringLiteral("/dma"));
}

TEST_F(SplashScreenControllerTest, TheStoredThemeIsAppliedBeforeTheFirstRoute) {
    // Dark and light map to themselves; an unknown value and an empty one both fall back to
    // system.
    const std::pair<const char*, ThemeMode> cases[] = {
        {"dark", ThemeMode::dark}, {"light", ThemeMode::light}, {"sepia", ThemeMode::system}, {"", ThemeMode::system}};
    for (const auto& [stored, expected] : cases) {
        test::waitFor(storage->write(QStringLiteral("THEME_KEY"), QString::fromLatin1(stored)));
        // The theme starts opposite to the expected one, so a pass cannot come from a leftover
        // value. Expected dark starts from light, expected light from dark, and expected system
        // from light.
        theme->setValue(ThemeMode::light == expected ? ThemeMode::dark : ThemeMode::light);
        std::optional<ThemeMode> atArrival;
        // launch() first goes to /splash, which also fires this slot; the last sample, taken at
        // the first real route, overwrites that earlier one.
        const auto connection =
            QObject::connect(&router, &AppRouter::locationChanged, [&] { atArrival = theme->state().themeMode; });
        launch();
        QObject::disconnect(connection);
        EXPECT_EQ(atArrival, expected) << stored;
    }
}

TEST_F(SplashScreenControllerTest, LeavesOnlyWhenBothTheAnimationAndTheWorkHaveFinished) {
    router.go(QStringLiteral("/splash"));
    // The animation stops first: with no work started, the router stays on /splash until start()
    // has run and the work finishes.
    SplashScreenController animationFirst(router);
    animationFirst.animationStopped();
    QCoreApplication::processEvents();
    EXPECT_EQ(router.location(), QStringLiteral("/splash"));
    animationFirst.start();
    ASSERT_TRUE(test::waitUntil([&] { return router.location() == QLatin1String("/camera"); }));

    router.go(QStringLiteral("/splash"));
    SplashScreenController workFirst(router);
    workFirst.start();
    // Waiting for the second consent check (the first came from the earlier controller) shows that
    // this launch's route choice has run. The location still on /splash is therefore due only to
    // the unfinished animation.
    ASSERT_TRUE(test::waitUntil([&] { return dma->asked == 2; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(router.location(), QStringLiteral("/splash"));
    workFirst.animationStopped();
    EXPECT_TRUE(test::waitUntil([&] { return router.location() == QLatin1String("/camera"); }));
}

TEST_F(SplashScreenControllerTest, AnOpenedPushSelectsItsTabAndGoesThere) {
    launch();
    ASSERT_EQ(notifications->registrations, 1);
    router.go(QStringLiteral("/history"));
    mainScreen->setScreen(TabScreen::history);

    // The listener captured at launch is called with the camera tab. It sets the cubit's screen
    // and navigates, overriding the history tab set by hand just before.
    notifications->listener(TabScreen::camera, {});
    EXPECT_EQ(mainScreen->state().currentScreen, TabScreen::camera);
    EXPECT_EQ(router.location(), QStringLiteral("/camera"));
}

// A push written to the local socket before any listener exists is held, and is delivered once the
// listener is registered after the launch.
TEST_F(SplashScreenControllerTest, APushOnTheLocalSocketBeforeTheSplashRegistersOpensItsTabAfterwards) {
    test::ScopedConfiguration configuration;
    configuration.set(QStringLiteral("braze_api_key"), QStringLiteral("key"));
    // The process id keeps socket names apart between test processes running at once.
    const QString serverName = QStringLiteral("tivora-splash-push-%1").arg(QCoreApplication::applicationPid());
    CoreBraze braze(std::make_shared<DesktopMessagingSdk>(serverName, QStringList()), local.amplitude,
                    SystemPermissions::instance());
    test::waitFor(braze.init());
    QLocalSocket socket;
    socket.connectToServer(serverName);
    ASSERT_TRUE(socket.waitForConnected(5000));
    socket.write(R"({"type": "push_opened", "url": "tivora://code-creation-menu-screen"})" "\n");
    socket.flush();
    // Settling lets the first message be read and queued before the launch begins.
    test::settle();

    EXPECT_EQ(launch(), QStringLiteral("/camera"));
    // The push service is created only after the launch and is given the listener the splash left
    // on the fake. The queued push then routes to the code creation menu and selects its tab.
    BrazeRemoteNotificationsService pushes(braze);
    pushes.registerPushRedirectionListener(notifications->listener);
    ASSERT_TRUE(test::waitUntil([&] { return router.location() == QLatin1String("/code-creation-menu"); }));
    EXPECT_EQ(mainScreen->state().currentScreen, TabScreen::createCodes);

    // Once a listener is registered, a second push is delivered at once and takes the app back to
    // the camera tab.
    socket.write(R"({"type": "push_opened", "url": "tivora://main-screen"})" "\n");
    socket.flush();
    ASSERT_TRUE(test::waitUntil([&] { return router.location() == QLatin1String("/camera"); }));
    EXPECT_EQ(mainScreen->state().currentScreen, TabScreen::camera);
}

// A step past its time limit most often waits on a slow network: that is logged, not reported, and
// the app goes on. What the step ends with later changes nothing on screen; a fault it ends with is
// reported then.
void passTheTimeLimitOfAHeldStep(SplashScreenControllerTest& t, bool endsWithAFault) {
    // The log capture collects the timeout message, and the fake clock holds the step's time limit
    // as a pending delay until it is advanced.
    const test::CapturedLog log;
    test::ScopedFakeClock clock;
    // Setting hold before the launch makes the opt-in check, in the launch bookkeeping step, hang
    // until it is completed.
    t.optIn->hold = std::make_shared<Completer>();
    t.optIn->fails = endsWithAFault;
    t.router.go(QStringLiteral("/splash"));
    SplashScreenController splash(t.router);
    QSignalSpy finished(&splash, &SplashScreenController::finished);
    splash.start();
    splash.animationStopped();
    // Exactly one pending delay means the held step's limit is the only timer waiting, and nothing
    // has finished yet.
    ASSERT_TRUE(test::waitUntil([&] { return clock->pendingDelays() == 1; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(finished.count(), 0);

    // Advancing ten seconds fires the limit. The app finishes at the camera with no crash report
    // and exactly one log line naming the timeout.
    clock->advance(std::chrono::seconds(10));
    ASSERT_TRUE(test::waitUntil([&] { return finished.count() == 1; }));
    EXPECT_EQ(t.router.location(), QStringLiteral("/camera"));
    EXPECT_TRUE(t.local.crashlytics.reports().isEmpty());
    EXPECT_EQ(log.messages()
                  .filter(QStringLiteral("not reported (a start-up step waited past its time limit): "
                                         "StartupStepTimeoutException"))
                  .size(),
              1)
        << log.messages().join('\n').toStdString();

    // The step ends late, while everything it uses is still there.
    t.optIn->hold->complete();
    // A report appears only when the step ends with a fault, and only when it actually ends, which
    // is after the route was taken.
    if (endsWithAFault) {
        ASSERT_TRUE(test::waitUntil([&] { return t.local.crashlytics.reports().size() == 1; }));
        EXPECT_TRUE(t.local.crashlytics.reports()[0].error.contains(QStringLiteral("tracking prompt unavailable")));
    }
    // After settling, the late end must not finish the splash a second time or move the router.
    test::settle();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(t.router.location(), QStringLiteral("/camera"));
    EXPECT_EQ(t.local.crashlytics.reports().size(), endsWithAFault ? 1 : 0);
}

TEST_F(SplashScreenControllerTest, AStepPastItsTimeLimitIsLoggedAndTheAppStillArrives) {
    passTheTimeLimitOfAHeldStep(*this, false);
}

TEST_F(SplashScreenControllerTest, AFaultAStepEndsWithPastItsTimeLimitIsReportedAsItEnds) {
    passTheTimeLimitOfAHeldStep(*this, true);
}

// The sign-in endpoint answers with an error that is held until released, so the sign-in runs past
// its limit. Even so, each launch is counted as a session before its route is chosen.
TEST_F(SplashScreenControllerTest, AServiceStartPastItsTimeLimitStillLeavesTheLaunchCountedBeforeTheRoute) {
    test::ScopedFakeClock clock;
    test::FakeHttpServer identity;
    identity.setHandler([](const test::RecordedRequest&) {
        test::FakeResponse refusal = test::FakeResponse::json(R"({"error":{"message":"OPERATION_NOT_ALLOWED"}})", 400);
        // held keeps the response back until releaseHeld, so the time limit passes first.
        refusal.held = true;
        return refusal;
    });
    test::ScopedConfiguration configuration;
    configuration.set(QStringLiteral("firebase_api_key"), QStringLiteral("key"));
    configuration.set(QStringLiteral("firebase_auth_url"), identity.url(QStringLiteral("/signUp")).toString());
    configuration.set(QStringLiteral("firebase_token_url"), identity.url(QStringLiteral("/token")).toString());
    config->values.insert(QStringLiteral("show_onboarding_slides"), QStringLiteral("true"));

    // Each launch waits on the anonymous sign-in past the time limit, which answers only after
    // the first route was chosen.
    const auto launchWhileTheSignInHangs = [&](qsizetype launch) {
        router.go(QStringLiteral("/splash"));
        SplashScreenController splash(router);
        QSignalSpy finished(&splash, &SplashScreenController::finished);
        splash.start();
        splash.animationStopped();
        // launch is the expected total of sign-in requests, 1 then 2, since the endpoint is shared
        // by both launches.
        EXPECT_TRUE(test::waitUntil([&] { return identity.requests().size() == launch && clock->pendingDelays() == 1; }));
        clock->advance(std::chrono::seconds(10));
        EXPECT_TRUE(test::waitUntil([&] { return finished.count() == 1; }));
        const QString arrival = router.location();
        identity.releaseHeld();
        // The ads init count reaching launch shows that the rest of start-up ran after the late
        // answer.
        EXPECT_TRUE(test::waitUntil([&] { return local.adMob.calls().calls().count(QStringLiteral("init")) == launch; }));
        return arrival;
    };
    // Session 1 goes to onboarding and session 2 to the camera, so the session bookkeeping ran
    // despite the hanging sign-in.
    EXPECT_EQ(launchWhileTheSignInHangs(1), QStringLiteral("/onboarding_screen"));
    EXPECT_EQ(sessions->currentSession(), 1);
    EXPECT_EQ(launchWhileTheSignInHangs(2), QStringLiteral("/camera"));
    EXPECT_EQ(sessions->currentSession(), 2);
}

// A slow configuration fetch is no failure: the start stops waiting for it well within the step's
// time limit, and values that come later do not change the run.
TEST_F(SplashScreenControllerTest, ASlowConfigurationFetchIsNoFailureAndItsLateValuesWaitForTheNextLaunch) {
    test::ScopedFakeClock clock;
    test::FakeHttpServer remoteConfig;
    remoteConfig.setHandler([](const test::RecordedRequest&) {
        // The held answer would enable the lottery tab, but it arrives only after the splash has
        // finished.
        test::FakeResponse answer = test::FakeResponse::json(R"({"entries":{"lottery_tabbar_access":"true"}})");
        answer.held = true;
        return answer;
    });
    test::ScopedConfiguration configuration;
    configuration.set(QStringLiteral("remote_config_url"), remoteConfig.url(QStringLiteral("/config")).toString());

    router.go(QStringLiteral("/splash"));
    SplashScreenController splash(router);
    QSignalSpy finished(&splash, &SplashScreenController::finished);
    splash.start();
    splash.animationStopped();
    // The fetch's wait and the step's time limit.
    ASSERT_TRUE(test::waitUntil([&] { return remoteConfig.requests().size() == 1 && clock->pendingDelays() == 2; }));
    // Advancing only the fetch's activation wait is enough to finish, so the start stops waiting
    // before the step's own limit fires, and no report is made.
    clock->advance(CoreRemoteConfig::activationWait);
    ASSERT_TRUE(test::waitUntil([&] { return finished.count() == 1; }));
    EXPECT_EQ(router.location(), QStringLiteral("/camera"));
    EXPECT_TRUE(local.crashlytics.reports().isEmpty());

    remoteConfig.releaseHeld();
    // The late answer is written as remote-config.json beside the preference file, yet the active
    // value still says no lottery tab for this run.
    const QString kept = QFileInfo(local.localStorage.filePath()).dir().filePath(QStringLiteral("remote-config.json"));
    EXPECT_TRUE(test::waitUntil([&] { return QFileInfo::exists(kept); }));
    EXPECT_FALSE(local.remoteConfig.getBool(QStringLiteral("lottery_tabbar_access")));
    EXPECT_TRUE(local.crashlytics.reports().isEmpty());
}

// The store publishes a newer version than the installed 1.0.0 at a local address.
class NewVersionSplashTest : public SplashScreenControllerTest {
public:
    // Sets the installed version and points the store lookup at the local server and the store
    // page at a fixed address. The destructor clears both overrides and the version, so other
    // tests see the defaults.
    NewVersionSplashTest() {
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
        store.setHandler([](const test::RecordedRequest&) {
            return test::FakeResponse::json(R"({"results":[{"version":"1.1.0","trackViewUrl":"https://store.example"}]})");
        });
        configuration.setOverride(QStringLiteral("store_lookup_url"), store.url(QStringLiteral("/")).toString());
        configuration.setOverride(QStringLiteral("store_page_url"), QStringLiteral("https://store.example/tivora"));
    }
    ~NewVersionSplashTest() override {
        configuration.setOverride(QStringLiteral("store_lookup_url"), QString());
        configuration.setOverride(QStringLiteral("store_page_url"), QString());
        QCoreApplication::setApplicationVersion(QString());
    }

    // Starts a launch and answers the dialog the splash asked for, if any.
    QPointer<NewVersionAppDialog> startLaunch(SplashScreenController& splash) {
        // shown is set by the dialog request signal. The wait ends on a dialog or on any route
        // away from /splash, so a null result means no dialog was asked for.
        QPointer<NewVersionAppDialog> shown;
        QObject::connect(&splash, &SplashScreenController::updateDialogRequested,
                         [&shown](NewVersionAppDialog* dialog) { shown = dialog; });
        router.go(QStringLiteral("/splash"));
        splash.start();
        splash.animationStopped();
        test::waitUntil([&] { return shown || router.location() != QLatin1String("/splash"); });
        return shown;
    }

    ServiceConfiguration& configuration = ServiceConfiguration::instance();
    test::FakeHttpServer store;
};

// While the optional dialog shows, settling leaves the app on /splash and the view event is
// counted once; only dismiss lets routing continue to the camera.
TEST_F(NewVersionSplashTest, TheOptionalDialogWaitsForUnderstoodThenTheAppRoutesOn) {
    config->values.insert(QStringLiteral("new_version_dialog_enabled"), QStringLiteral("enabled"));
    SplashScreenController splash(router);
    const QPointer<NewVersionAppDialog> dialog = startLaunch(splash);
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->isMandatory());
    EXPECT_EQ(eventCount(QStringLiteral("view_dialog_new_version")), 1);
    test::settle();
    EXPECT_EQ(router.location(), QStringLiteral("/splash"));

    dialog->dismiss();
    EXPECT_TRUE(test::waitUntil([&] { return router.location() == QLatin1String("/camera"); }));
}

// A mandatory dialog ignores dismiss. update opens the store page, yet the dialog never emits
// closed, still exists, and the app stays on /splash.
TEST_F(NewVersionSplashTest, TheMandatoryDialogNeverClosesAndStaysAfterOpeningTheStore) {
    config->values.insert(QStringLiteral("new_version_dialog_enabled"), QStringLiteral("enabled_mandatory"));
    SplashScreenController splash(router);
    const QPointer<NewVersionAppDialog> dialog = startLaunch(splash);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isMandatory());
    QSignalSpy closed(dialog.data(), &NewVersionAppDialog::closed);
    dialog->dismiss();
    dialog->update();
    EXPECT_TRUE(test::waitUntil([&] { return !links->opened.isEmpty(); }));
    EXPECT_EQ(links->opened, QList<QUrl>{QUrl(QStringLiteral("https://store.example/tivora"))});
    test::settle();
    EXPECT_EQ(closed.count(), 0);
    EXPECT_TRUE(dialog);
    EXPECT_EQ(router.location(), QStringLiteral("/splash"));
}

TEST_F(NewVersionSplashTest, OfflineUpdateAsksForTheConnectionInstead) {
    config->values.insert(QStringLiteral("new_version_dialog_enabled"), QStringLiteral("enabled"));
    SplashScreenController splash(router);
    const QPointer<NewVersionAppDialog> dialog = startLaunch(splash);
    ASSERT_TRUE(dialog);
    // With the checker offline, update asks for a connection, and the link opener is never even
    // asked.
    connectivity->connected = false;
    QSignalSpy noConnection(dialog.data(), &NewVersionAppDialog::noConnectionRequested);
    dialog->update();
    EXPECT_TRUE(test::waitUntil([&] { return noConnection.count() == 1; }));
    EXPECT_TRUE(links->asked.isEmpty());
    dialog->dismiss();
}

// Disabled, the store is never queried. Enabled with the installed version equal to the published
// one, the store is queried once, no dialog shows, and the launch reaches the camera without
// reports.
TEST_F(NewVersionSplashTest, SwitchedOffTheStoreIsNotAskedAndNoVersionIsNewerOnlyWhenNewer) {
    config->values.insert(QStringLiteral("new_version_dialog_enabled"), QStringLiteral("disabled"));
    EXPECT_EQ(launch(), QStringLiteral("/camera"));
    EXPECT_TRUE(store.requests().isEmpty());
    EXPECT_EQ(eventCount(QStringLiteral("view_dialog_new_version")), 0);

    config->values.insert(QStringLiteral("new_version_dialog_enabled"), QStringLiteral("enabled"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.1.0"));
    EXPECT_EQ(launch(), QStringLiteral("/camera"));
    EXPECT_EQ(store.requests().size(), 1);
    EXPECT_TRUE(local.crashlytics.reports().isEmpty());
}

// Each case gives the step's name, how to make it fail, the text its first crash report must
// contain, and whether start_session was still logged.
struct FailureCase {
    const char* step;
    std::function<void(SplashScreenControllerTest&)> fail;
    const char* message;
    // Whether the launch was still counted: only a failure in the per-launch bookkeeping stops it.
    bool counted;
};

// Makes gtest print the step name instead of the struct's raw bytes.
void PrintTo(const FailureCase& failure, std::ostream* out) {
    *out << failure.step;
}

class SplashFailureTest : public SplashScreenControllerTest, public ::testing::WithParamInterface<FailureCase> {};

// Whatever fails during start-up is logged once, and the app still arrives at the scanner.
TEST_P(SplashFailureTest, IsLoggedAndTheAppStillArrives) {
    // The failure is set up on the fixture's fakes before the launch begins.
    GetParam().fail(*this);
    EXPECT_EQ(launch(), QStringLiteral("/camera"));
    test::settle();
    // A wave that fails before Amplitude starts also leaves its user properties refused, each logged.
    const QList<CrashReport>& reports = local.crashlytics.reports();
    // The first report is the failure itself; any later ones may only be refused user properties.
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_TRUE(reports[0].error.contains(QString::fromLatin1(GetParam().message)));
    for (qsizetype i = 1; i < reports.size(); ++i)
        EXPECT_TRUE(reports[i].error.contains(QStringLiteral("Amplitude not initialized"))) << reports[i].error.toStdString();
    EXPECT_EQ(eventCount(QStringLiteral("start_session")), GetParam().counted ? 1 : 0);
    // The push listener is registered whatever failed, once per launch.
    EXPECT_EQ(notifications->registrations, 1);
}

// Only launchBookkeeping, where the opt-in check throws, stops the session count. Every other
// failure, including the consent check at route choice, still counts the launch.
const FailureCase failureCases[] = {
    {"waveOne", [](auto& t) { t.local.appCheck.calls().failOn(QStringLiteral("init"), QStringLiteral("refused")); },
     "refused", true},
    {"waveTwo",
     [](auto& t) { t.local.performance.calls().failOn(QStringLiteral("init"), QStringLiteral("no monitoring")); },
     "no monitoring", true},
    {"signIn",
     [](auto& t) { t.local.auth.calls().failOn(QStringLiteral("loginAnonymously"), QStringLiteral("offline")); },
     "offline", true},
    {"waveThree", [](auto& t) { t.local.adMob.calls().failOn(QStringLiteral("init"), QStringLiteral("no fill")); },
     "no fill", true},
    {"launchBookkeeping", [](auto& t) { t.optIn->fails = true; }, "tracking prompt unavailable", false},
    {"firstRouteChoice", [](auto& t) { t.dma->fails = true; }, "consent region unknown", true},
};

// Each step name becomes the test's suffix, so every name must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(EveryStep, SplashFailureTest, ::testing::ValuesIn(failureCases),
                         [](const auto& info) { return std::string(info.param.step); });

}  // namespace
