/*
 * A test fixture that builds the app's service container the way the app does, with its stores
 * under a temporary HOME and recording fakes for device facilities and outside services, then
 * loads QML result screens into a harness. The constructor runs in a fixed order: swap HOME, empty
 * the process-wide locator, build the container, load the locale and localizations, expose shell
 * types, and set the rating and session state. The destructor undoes these steps in reverse. Tests
 * create records with `scan` and wrap them with `view`. `open` loads a screen and puts the window
 * overlays above it, and `tap` and `settle` drive it. The recording fields are what tests read
 * back afterwards.
 */
#pragma once

#include "application/rating/rating_registrations.h"
#include "application/rating/rating_service.h"
#include "application/result/colour_sheet_opener.h"
#include "application/result/result_registrations.h"
#include "application/settings/settings_registrations.h"
#include "application/settings/theme_cubit.h"
#include "application/shell/shell_registrations.h"
#include "core/auth/core_firebase_auth.h"
#include "core/attribution/core_appsflyer_attribution.h"
#include "core/di/outside_service_registrations.h"
#include "core/di/service_locator.h"
#include "core/time/date_time.h"
#include "domain/analytics/analytics_service.h"
#include "domain/analytics/error_log_service.h"
#include "domain/codes/code_object.h"
#include "domain/parsing/code_object_message_factory.h"
#include "domain/preferences/local_storage_service.h"
#include "domain/rating/rating_modal_presenter.h"
#include "domain/storage/create_record_repository.h"
#include "domain/storage/scan_record_repository.h"
#include "fakes/fake_app_config.h"
#include "fakes/fixed_connectivity_checker.h"
#include "fakes/fixed_permission_service.h"
#include "fakes/reading_share_sheet.h"
#include "fakes/recording_analytics.h"
#include "fakes/recording_calendar_store.h"
#include "fakes/recording_contacts_store.h"
#include "fakes/recording_error_log.h"
#include "fakes/recording_link_opener.h"
#include "fakes/recording_mail_composer.h"
#include "fakes/recording_map_launcher.h"
#include "fakes/recording_sms_composer.h"
#include "fakes/recording_wifi_joiner.h"
#include "infrastructure/actions/device_calendar_calendar_code_action_service.h"
#include "infrastructure/actions/device_contacts_qr_code_contact_action_service.h"
#include "infrastructure/actions/device_contacts_qr_code_vcard_action_service.h"
#include "infrastructure/actions/device_wifi_code_action_service.h"
#include "infrastructure/actions/mail_composer_qr_code_email_action_service.h"
#include "infrastructure/actions/map_launcher_qr_code_location_action_service.h"
#include "infrastructure/actions/sms_composer_code_action_service.h"
#include "infrastructure/actions/url_launcher_url_based_code_action_service.h"
#include "infrastructure/ads/ads_registrations.h"
#include "infrastructure/analytics/core_attribution_service.h"
#include "infrastructure/backend/backend_registrations.h"
#include "infrastructure/config/config_registrations.h"
#include "infrastructure/consent/consent_registrations.h"
#include "infrastructure/creation/creation_registrations.h"
#include "infrastructure/device/device_registrations.h"
#include "infrastructure/device/platform_information_service.h"
#include "infrastructure/export/export_registrations.h"
#include "infrastructure/notifications/notifications_registrations.h"
#include "infrastructure/parsing/parsing_registrations.h"
#include "infrastructure/permissions/permissions_registrations.h"
#include "infrastructure/preferences/preferences_registrations.h"
#include "infrastructure/preferences/session_storage_service.h"
#include "infrastructure/products/products_registrations.h"
#include "fakes/recording_rating_modal_presenter.h"
#include "infrastructure/scanner/scanner_registrations.h"
#include "infrastructure/settings/user_config_registrations.h"
#include "infrastructure/sharing/device_share_app_service.h"
#include "infrastructure/storage/storage_registrations.h"
#include "infrastructure/version/version_registrations.h"
#include "platform/haptics/haptic_feedback.h"
#include "platform/review/store_review.h"
#include "resources/l10n/l10n_registrations.h"
#include "resources/l10n/localizations.h"
#include "resources/l10n/s.h"
#include "support/qml_harness.h"
#include "support/settle.h"
#include "support/temp_folder.h"
#include "support/themed_screenshots.h"
#include "support/wait_for.h"
#include "ui/codes/view_code_object_factory.h"
#include "ui/codes/view_factories_registrations.h"
#include "ui/creation/code_creation_registrations.h"
#include "ui/result/code_result_params.h"
#include "ui/shell/app_router.h"
#include "ui/shell/navigation_registrations.h"
#include "ui/shell/shell_qml_types.h"
#include "ui/widgets/toast_presenter.h"

#include <QDir>
#include <QQmlComponent>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <gtest/gtest.h>

namespace test {

// A store whose review prompt is always available.
class AvailableStoreReview : public StoreReview {
public:
    // Reports the store prompt as available, so the rating flow goes on to request a review, and
    // that request does nothing.
    QCoro::Task<bool> isAvailable() override { co_return true; }
    QCoro::Task<> requestReview() override { co_return; }
};

// Counts impacts instead of vibrating.
class RecordingHaptics : public HapticFeedback {
public:
    // Each impact appends the name of its kind, so a test can check both how many impacts there
    // were and in what order.
    void mediumImpact() override { impacts << QStringLiteral("medium"); }
    void heavyImpact() override { impacts << QStringLiteral("heavy"); }
    void selectionClick() override { impacts << QStringLiteral("selection"); }
    // Grows by one entry per call, and this class never clears it.
    QStringList impacts;
};

// The container as the app builds it, with its stores in a temporary home folder, and fakes
// only where the machine has no such thing: the network's reachability, the device's link,
// mail, map, Wi-Fi, contacts and calendar facilities, the share sheet, haptics, and the outside
// analytics and crash services (recorded). The rating prompt is switched on remotely.
class ResultScreenTest : public ::testing::Test {
protected:
    // A backend time limit shorter than the app's, for a test of a server that never answers.
    explicit ResultScreenTest(std::chrono::milliseconds backendTimeLimit = std::chrono::seconds(60))
        : backendTimeLimit_(backendTimeLimit) {
        // The old value is kept so the destructor can put it back. Any store created after this
        // point resolves its paths under the temporary folder.
        oldHome_ = qgetenv("HOME");
        qputenv("HOME", home_.path().toUtf8());
        // The locator is a process-wide singleton, so registrations left over from an earlier test
        // are dropped before this test's container is built.
        locator.reset();
        ::test::waitFor(buildContainer());
        ::test::waitFor(S::load(LocaleId{QStringLiteral("en"), {}, QStringLiteral("US")}));
        Localizations::exposeToQml();
        ::test::waitFor(Localizations::instance().loadPreferred());
        // Runs once the harness engine exists and before any screen is loaded into it.
        exposeShellToQml(harness.engine());
        // `RatingService` holds this same `config` object, so a value set after the container is
        // built is still seen by it.
        config->values.insert(QStringLiteral("review_prompt_enabled"), QStringLiteral("true"));
        // The preference store is process-wide: earlier tests' prompts must not count here.
        ::test::waitFor(locator.get<SessionStorageService>()->resetSessionFlags());
        // Writes the quota entry before any screen reads it, so each test starts from the same
        // value.
        locator.get<LocalStorageService>()->writeInMemory(QStringLiteral("VERSION_QUOTA"), 0);
    }
    // Background work is finished first because it may still be using the registered services. The
    // locator is reset before HOME is restored, so nothing created in the test writes into the
    // real home.
    ~ResultScreenTest() override {
        // A favourite written without being awaited may still be rendering its image.
        finishBackgroundWork();
        ToastPresenter::instance().dismiss();
        locator.reset();
        qputenv("HOME", oldHome_);
    }

    // `registerAdStandIns`, when given, registers the ad services in place of the app's own.
    QCoro::Task<> buildContainer(std::function<void()> registerAdStandIns = nullptr) {
        // Backend calls sign in first, which the start-up makes possible.
        co_await CoreFirebaseAuth::instance().init();
        registerParsing(locator);
        registerStorage(locator);
        registerNavigation(locator);
        // Awaited, so every registration below runs only after the device services are in place.
        co_await registerDevice(locator);
        registerViewFactories(locator);
        registerShell(locator);
        registerSettings(locator);
        // The shared fakes are registered as singletons, so the screens and the test both see one
        // and the same recorder.
        locator.registerSingleton<ConnectivityCheckerService>(connectivity);
        locator.registerSingleton<ErrorLogService>(errorLog);
        locator.registerSingleton<AnalyticsService>(analytics);
        // A factory rather than a singleton: each request builds a new wrapper around whatever
        // `CoreAppsflyerAttribution` is registered at that time.
        locator.registerFactory<AttributionService>(
            [this] { return std::make_shared<CoreAttributionService>(*locator.get<CoreAppsflyerAttribution>()); });
        registerConfig(locator);
        registerScanner(locator);
        // Registered before the ad services and the rest, so the action services that screens look
        // up are built over the recording fakes.
        registerFakeActions();
        if (registerAdStandIns)
            registerAdStandIns();
        else
            registerAds(locator);
        registerPreferences(locator);
        registerUserConfig(locator);
        registerPermissions(locator);
        registerVersion(locator);
        // The fixture's time limit reaches the backend here. It defaults to 60 s, and a test can
        // pass a shorter one.
        registerBackend(locator, backendTimeLimit_);
        registerConsent(locator);
        registerL10n(locator);
        registerOutsideServices(locator);
        registerProducts(locator);
        registerCreation(locator);
        // Share requests go through `sheet`, and the test reads the shared content from it.
        locator.registerSingleton<ShareAppService>(std::make_shared<DeviceShareAppService>(sheet));
        registerNotifications(locator);
        locator.registerSingleton<LinkOpener>(links);
        // Built eagerly, so the session and local storage it takes from the locator must already
        // be registered; `registerPreferences` runs above for that reason. The version source is a
        // lambda that starts a fresh task on each call and always yields "1.0.0".
        locator.registerSingleton<RatingService>(std::make_shared<RatingService>(RatingService::Collaborators{
            connectivity, locator.get<SessionStorageService>(), locator.get<LocalStorageService>(), config, analytics,
            std::make_shared<AvailableStoreReview>(), std::make_shared<RecordingRatingModalPresenter>(),
            [] { return []() -> QCoro::Task<QString> { co_return QStringLiteral("1.0.0"); }(); }}));
        locator.registerSingleton<HapticFeedback>(haptics);
        registerExport(locator);
        // A colour sheet that a test registered earlier stays.
        if (!locator.isRegistered<ColourSheetOpener>())
            registerCodeCreation(locator);
        // Comes last, after everything the result screen takes from the locator has been
        // registered.
        registerResult(locator);
    }

    // Each factory builds a new action service on every request. All of them share the fixture's
    // fakes, so whatever any service did can be seen on a single recorder.
    void registerFakeActions() {
        // Async, because the Wi-Fi service needs `PlatformInformationService`, which has to be
        // awaited from the locator first.
        locator.registerFactoryAsync<WifiCodeActionService>([this]() -> QCoro::Task<std::shared_ptr<WifiCodeActionService>> {
            auto platformInformation = co_await locator.getAsync<PlatformInformationService>();
            co_return std::make_shared<DeviceWifiCodeActionService>(std::move(platformInformation), wifi);
        });
        locator.registerFactory<SmsCodeActionService>([this] { return std::make_shared<SmsComposerCodeActionService>(sms); });
        locator.registerFactory<UrlBasedCodeActionService>([this] {
            // The URL, e-mail and map services share `links`, `errorLog` and `connectivity` with
            // the locator's own registrations.
            return std::make_shared<UrlLauncherUrlBasedCodeActionService>(errorLog, connectivity, links);
        });
        locator.registerFactory<EmailCodeActionService>(
            [this] { return std::make_shared<MailComposerQrCodeEmailActionService>(errorLog, mail, links); });
        locator.registerFactory<LocationCodeActionService>(
            [this] { return std::make_shared<MapLauncherQrCodeLocationActionService>(maps); });
        // The contact and vCard services both write to the same `contacts` recorder and are both
        // gated by `permissions`.
        locator.registerFactory<ContactCodeActionService>([this] {
            return std::make_shared<DeviceContactsQrCodeContactActionService>(permissions, errorLog, contacts);
        });
        locator.registerFactory<VCardCodeActionService>([this] {
            return std::make_shared<DeviceContactsQrCodeVCardActionService>(permissions, errorLog, contacts);
        });
        locator.registerFactory<CalendarCodeActionService>([this] {
            return std::make_shared<DeviceCalendarCalendarCodeActionService>(permissions, errorLog, calendar);
        });
    }

    // The record the app makes of a scanned text, stored as a scan (or kept in memory).
    std::shared_ptr<const CodeObject> scan(const QString& text, CodeObjectDataSource source = CodeObjectDataSource::scanned,
                                           CodeSymbologies symbology = CodeSymbologies::QR_CODE) {
        // Parses the text exactly as the app does, blocking until the parse finishes.
        auto code = ::test::waitFor(locator.get<CodeObjectMessageFactory>()->execute(text, symbology));
        // Scans go to the default scan repository, `memory` goes to the repository registered as
        // "inMemoryScanRecordRepository", and created codes go to the create repository. Any other
        // source is parsed but not stored anywhere.
        if (source == CodeObjectDataSource::scanned)
            ::test::waitFor(locator.get<ScanRecordRepository>()->save(code));
        else if (source == CodeObjectDataSource::memory)
            ::test::waitFor(locator.get<ScanRecordRepository>(QStringLiteral("inMemoryScanRecordRepository"))->save(code));
        else if (source == CodeObjectDataSource::created)
            ::test::waitFor(locator.get<CreateRecordRepository>()->save(code));
        // Returned even when it was not stored, so a test can view it with any source.
        return code;
    }

    // Only wraps the code for display through the registered factory; nothing is stored.
    std::shared_ptr<const ViewCodeObject> view(const std::shared_ptr<const CodeObject>& code,
                                               CodeObjectDataSource source) {
        return locator.get<ViewCodeObjectFactory>()->execute(code, source);
    }

    // Loads the result screen for the params as the router would.
    bool open(const CodeResultParams& params, const QString& qml = QStringLiteral("CodeResultScreen.qml")) {
        // The screen receives the same `pageLocation` and `pageExtra` properties the router would
        // set, with the params wrapped in a `QVariant`.
        const bool loaded = harness.load(QUrl(QStringLiteral("qrc:/app/ui/result/") + qml),
                                         {{QStringLiteral("pageLocation"), QStringLiteral("/code-result")},
                                          {QStringLiteral("pageExtra"), QVariant::fromValue(params)}});
        // A failed load is recorded as a non-fatal failure listing the harness errors. The method
        // still settles and returns false, so the caller can `ASSERT_TRUE` on the result.
        EXPECT_TRUE(loaded) << harness.errors().join('\n').toStdString();
        if (loaded)
            addOverlays();
        settle();
        return loaded;
    }

    // The window's options sheet host, dialog host and toast, as the app's window has them, over
    // the screen.
    // An earlier screen stays loaded behind it; its host goes, as only one window shows sheets.
    void addOverlays() {
        // `overlays_` is a `QPointer`, so deleting it is a no-op when it is null or when the root
        // has already destroyed it. This leaves only one set of hosts at a time.
        delete overlays_;
        QQmlComponent component(&harness.engine());
        // The URL gives the inline component a location; the imports themselves are absolute qrc
        // paths.
        component.setData("import QtQuick\nimport \"qrc:/app/ui/export\"\nimport \"qrc:/app/ui/widgets\"\n"
                          "Item { anchors.fill: parent\n CodeObjectOptionsModalHost {}\n CommonDialogHost {}\n"
                          " CommonToastHost {}\n}\n",
                          QUrl(QStringLiteral("qrc:/tests/result_overlays.qml")));
        overlays_ = qobject_cast<QQuickItem*>(component.create());
        // On failure `ASSERT_NE` returns from this function early, so the reparenting below never
        // sees a null item.
        ASSERT_NE(overlays_, nullptr) << component.errorString().toStdString();
        // The QObject parent makes the root own the overlays and delete them with itself. The
        // parent item adds them as the root's last child, so they are drawn over the screen.
        overlays_->setParent(harness.root());
        overlays_->setParentItem(qobject_cast<QQuickItem*>(harness.root()));
    }

    // The options sheet once it is open.
    QObject* openedSheet() const {
        // Polls until an object named "codeOptionsSheet" exists and reports `opened`. On a timeout
        // the failure is recorded and whatever was found last is returned, which may be null or a
        // sheet that is still closed.
        QObject* found = nullptr;
        EXPECT_TRUE(::test::waitUntil([&] {
            found = harness.find<QObject>(QStringLiteral("codeOptionsSheet"));
            return found && found->property("opened").toBool();
        }));
        return found;
    }

    // The events a step posted have run and the window is laid out again. What takes longer (a
    // store, a worker, a timer, an animation) is waited for by its own state.
    void settle() const {
        ::test::settle();
        // Waits for the polish pass as well, so geometry and visibility read straight after
        // `settle` are up to date.
        QQuickTest::qWaitForPolish(harness.window());
    }

    QQuickItem* item(const QString& objectName) const { return harness.need<QQuickItem>(objectName); }
    // Settles after the click, so the check on the next line sees the outcome of the tap.
    void tap(const QString& objectName) {
        harness.click(item(objectName));
        settle();
    }

    // Names are listed in the order the events were recorded, duplicates included.
    QStringList eventNames() const {
        QStringList names;
        for (const auto& event : analytics->events)
            names << event.name;
        return names;
    }
    // Keeps only the events with an exactly matching name, in recording order.
    QList<RecordingAnalytics::Event> events(const QString& name) const {
        QList<RecordingAnalytics::Event> found;
        for (const auto& event : analytics->events)
            if (event.name == name)
                found << event;
        return found;
    }

    // One PNG per theme under build/screenshots/result/.
    void saveScreenshots(const QString& name) {
        // The cubit is fetched once and captured, so every theme switch goes through the same
        // instance. The saver is passed a 150 ms duration.
        const auto apply = [theme = locator.get<ThemeCubit>()](ThemeMode mode) { theme->setValue(mode); };
        test::saveThemedScreenshots(harness, apply, QStringLiteral("result"), name, std::chrono::milliseconds(150));
    }

    // Read only while the backend is being registered, so changing it later has no effect.
    std::chrono::milliseconds backendTimeLimit_;
    ServiceLocator& locator = ServiceLocator::instance();
    // Declared after `locator` and created before the constructor body runs, so its path exists
    // when HOME is switched. It is destroyed after the destructor body has already restored HOME.
    TempFolder home_;
    QByteArray oldHome_;
    // Constructed with `true`, and it keeps reporting whatever state it was given.
    std::shared_ptr<FixedConnectivityChecker> connectivity = std::make_shared<FixedConnectivityChecker>(true);
    std::shared_ptr<RecordingErrorLog> errorLog = std::make_shared<RecordingErrorLog>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<FakeAppConfig> config = std::make_shared<FakeAppConfig>();
    // A single recorder that is shared by the URL and e-mail action services and by the locator's
    // `LinkOpener`.
    std::shared_ptr<RecordingLinkOpener> links =
        std::make_shared<RecordingLinkOpener>(QSet<QString>{QStringLiteral("https"), QStringLiteral("http"),
                                                            QStringLiteral("tel"), QStringLiteral("mailto")});
    std::shared_ptr<RecordingWifiJoiner> wifi = std::make_shared<RecordingWifiJoiner>();
    std::shared_ptr<RecordingSmsComposer> sms = std::make_shared<RecordingSmsComposer>();
    std::shared_ptr<RecordingMailComposer> mail = std::make_shared<RecordingMailComposer>();
    std::shared_ptr<RecordingMapLauncher> maps = std::make_shared<RecordingMapLauncher>();
    std::shared_ptr<RecordingContactsStore> contacts = std::make_shared<RecordingContactsStore>();
    std::shared_ptr<RecordingCalendarStore> calendar = std::make_shared<RecordingCalendarStore>();
    // Constructed with `true`, for the contact, vCard and calendar services that check
    // permissions.
    std::shared_ptr<FixedPermissionService> permissions = std::make_shared<FixedPermissionService>(true);
    std::shared_ptr<RecordingHaptics> haptics = std::make_shared<RecordingHaptics>();
    // `DeviceShareAppService` sends its shares here.
    std::shared_ptr<ReadingShareSheet> sheet = std::make_shared<ReadingShareSheet>();
    QmlHarness harness;
    // A guarded pointer: it becomes null if the root deletes the overlays, which is what makes the
    // delete in `addOverlays` harmless.
    QPointer<QQuickItem> overlays_;
};

}  // namespace test
