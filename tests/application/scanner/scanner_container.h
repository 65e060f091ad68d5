/*
 * Builds the scanner's dependencies for tests and registers them in the process-wide service
 * locator. Real storage, parsers, view factories and photo decoding run against a temporary
 * folder, and the product lookup talks to a local fake backend. Analytics, error log, permissions,
 * ads and the photo picker are fakes that tests can read or set. Members are initialized in the
 * order they are declared, so each one can use the ones above it, and all of them exist before the
 * constructor body registers them. The destructor resets the locator, so the registered lambdas
 * that capture this are dropped along with the container.
 */
#pragma once

#include "application/notifications/remote_notification_service.h"
#include "application/settings/settings_registrations.h"
#include "application/scanner/camera_screen_registrations.h"
#include "core/braze/core_braze.h"
#include "core/di/service_locator.h"
#include "core/storage/core_local_storage.h"
#include "domain/connectivity/connectivity_checker_service.h"
#include "domain/parsing/code_object_message_factory.h"
#include "domain/scanner/photo_library_picker.h"
#include "domain/storage/scan_record_repository.h"
#include "fakes/fake_app_config.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_firebase_auth.h"
#include "fakes/fixed_connectivity_checker.h"
#include "fakes/fixed_permission_service.h"
#include "fakes/recording_analytics.h"
#include "fakes/recording_error_log.h"
#include "fakes/fixed_ad_trigger_service.h"
#include "fakes/recording_ad_load_service.h"
#include "infrastructure/backend/firebase_functions_service.h"
#include "infrastructure/device/keep_awake_prevent_device_sleep_service.h"
#include "infrastructure/notifications/braze_remote_notifications_service.h"
#include "infrastructure/parsing/parsing_registrations.h"
#include "infrastructure/preferences/key_value_local_storage_service.h"
#include "infrastructure/products/firebase_retrieve_product_from_barcode.h"
#include "infrastructure/scanner/device_camera_manager_service.h"
#include "infrastructure/scanner/mlkit_read_barcode_from_camera.h"
#include "infrastructure/scanner/mlkit_read_code_object_from_image.h"
#include "infrastructure/scanner/photo_library_image_picker_service.h"
#include "infrastructure/settings/local_storage_get_user_config_service.h"
#include "infrastructure/storage/in_memory_barcode_product_repository.h"
#include "infrastructure/storage/in_memory_scan_record_repository.h"
#include "infrastructure/storage/record_store.h"
#include "platform/camera/file_camera_provider.h"
#include "platform/haptics/desktop_haptic_feedback.h"
#include "platform/power/keep_awake.h"
#include "resources/l10n/l10n_registrations.h"
#include "resources/l10n/s.h"
#include "fakes/fake_responses.h"
#include "support/fake_http_server.h"
#include "support/scoped_configuration.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"
#include "support/test_paths.h"
#include "ui/codes/view_factories_registrations.h"

#include <QHash>

#include <optional>

namespace test {

// Hands the scanner the picture a test names, as a user choosing it in the photo library would.
class ChosenPicture : public PhotoLibraryPicker {
public:
    // Returns whatever path the test stored; while path is unset the picker reports no picture
    // chosen.
    QCoro::Task<std::optional<QString>> pickImage() override { co_return path; }

    std::optional<QString> path;
};

// The scanner's state holders over the real record stores in a temporary folder, the real parsers,
// view factories, photo decoder and product lookup (against a local backend), and recording
// stand-ins for analytics, the error log and the device's feedback.
class ScannerContainer {
public:
    // A JSON body for a lookup that finds a product; a test assigns it to answer to get a found
    // item.
    static inline const QString food = QStringLiteral(
        R"({"result":{"type":"classic","ean":"4006381333931","fromApi":"EAN","eanSearchInformation":{},"name":"Pen","image":"R0lGODlh"}})");
    // A JSON body for a lookup that finds nothing, and the initial value of answer.
    static inline const QString noProduct = QStringLiteral(R"({"result":{"type":"onlyBarcode"}})");

    // lookupTimeLimit is passed to the functions service that the product lookup uses; tests can
    // shorten the 5 s default to reach a timeout quickly.
    explicit ScannerContainer(std::chrono::milliseconds lookupTimeLimit = std::chrono::seconds(5)) {
        // Points the functions base URL at the fake backend before the product lookup is built, so
        // lookups reach the local server.
        configuration.set(QStringLiteral("functions_base_url"), backend.url(QStringLiteral("/project/")).toString());
        // The handler reads answer on every request, so a test can change the response after the
        // container is built.
        backend.setHandler([this](const RecordedRequest&) { return answer; });
        // The preferences file must be loaded before storage reads or writes through it.
        test::waitFor(core.init());
        test::waitFor(S::load(LocaleId{QStringLiteral("en"), {}, QStringLiteral("US")}));
        auto& locator = ServiceLocator::instance();
        // Clears registrations left over from an earlier container before anything is registered
        // again.
        locator.reset();
        registerParsing(locator);
        registerViewFactories(locator);
        registerL10n(locator);
        locator.registerSingleton<ConnectivityCheckerService>(std::make_shared<FixedConnectivityChecker>(true));
        locator.registerSingleton<PlatformIOProvider>(store.io);
        // The factory reads scanRecords each time it is resolved, so a repository a test puts in
        // place after construction is still picked up.
        locator.registerFactory<ScanRecordRepository>([this] { return scanRecords; });
        // A second, named registration of the same interface for the in-memory batch, kept apart
        // from the unnamed history registration above.
        locator.registerSingleton<ScanRecordRepository>(memory, QStringLiteral("inMemoryScanRecordRepository"));
        locator.registerSingleton<LocalStorageService>(storage);
        locator.registerSingleton<AnalyticsService>(analytics);
        locator.registerSingleton<ErrorLogService>(errorLog);
        locator.registerSingleton<PhotoLibraryPicker>(picker);
        locator.registerFactory<ImagePickerService>([] { return std::make_shared<PhotoLibraryImagePickerService>(); });
        // Checks frameReader at resolve time: a test's reader is shared by every widget, otherwise
        // each widget gets a fresh MLKit reader.
        locator.registerFactory<ReadBarcodeFromCamera>([this]() -> std::shared_ptr<ReadBarcodeFromCamera> {
            if (frameReader)
                return frameReader;
            return std::make_shared<MLKitReadBarcodeFromCamera>();
        });
        locator.registerFactory<ReadCodeObjectFromImage>([] { return std::make_shared<MLKitReadCodeObjectFromImage>(); });
        locator.registerSingleton<PermissionService>(permissions);
        locator.registerFactory<GetUserConfigService>(
            [this] { return std::make_shared<LocalStorageGetUserConfigService>(storage); });
        // The lookup shares storage, analytics and the record store's cache path with the rest of
        // the container, so its writes and events appear in the same places the tests inspect.
        locator.registerSingleton<RetrieveProductFromBarcode>(std::make_shared<FirebaseRetrieveProductFromBarcode>(
            std::make_shared<FirebaseFunctionsService>(auth, lookupTimeLimit), QStringLiteral("installation-1"),
            storage, analytics, store.io->cachedPath()));
        locator.registerSingleton<PreventDeviceSleepService>(
            std::make_shared<KeepAwakePreventDeviceSleepService>(KeepAwake::instance()));
        locator.registerSingleton<IRemoteNotificationService>(
            std::make_shared<BrazeRemoteNotificationsService>(CoreBraze::instance()));
        locator.registerSingleton<AppConfigService>(appConfig);
        // Lazy, so cameras is read only when the camera manager is first resolved, which lets a
        // test replace it after construction.
        locator.registerLazySingleton<CameraManagerService>(
            [this] { return std::make_shared<DeviceCameraManagerService>(errorLog, cameras); });
        locator.registerLazySingleton<AdLoadService>([] { return std::make_shared<test::RecordingAdLoadService>(); });
        locator.registerLazySingleton<AdTriggerService>([] { return std::make_shared<test::FixedAdTriggerService>(); });
        // These registrations come last, after every collaborator above has been registered.
        registerSettings(locator);
        registerCameraScreen(locator);
        // Turns keep-awake off at the start and again in the destructor, so a test starts and ends
        // with the device allowed to sleep.
        KeepAwake::instance().disable();
        // The click's player is a process-wide one that must not outlive the application object.
        set(QStringLiteral("play_sounds"), false);
    }
    ~ScannerContainer() {
        KeepAwake::instance().disable();
        // Drops every registration, including the factories that capture this, before the members
        // they point to are destroyed.
        ServiceLocator::instance().reset();
    }

    // Blocks until the boolean preference has been written, so code that runs next reads the new
    // value.
    void set(const QString& key, bool on) { test::waitFor(storage->write(key, on)); }

    // The history on disk, read through the record store, unlike batch, which reads the in-memory
    // repository.
    QList<std::shared_ptr<const CodeObject>> stored() { return test::waitFor(store.scans->readAll()); }
    QList<std::shared_ptr<const CodeObject>> batch() { return test::waitFor(memory->readAll()); }

    // Event names in the order they were recorded, duplicates included.
    QStringList eventNames() const {
        QStringList names;
        for (const auto& event : analytics->events)
            names.append(event.name);
        return names;
    }
    // The events of the scanner itself, without those of the product lookup.
    QStringList scannerEvents() const {
        // Every occurrence of these two names is removed, for example a, show_no_info_screen, b,
        // got_barcode_api_response becomes a, b.
        static const QStringList lookupEvents{QStringLiteral("show_no_info_screen"), QStringLiteral("got_barcode_api_response")};
        QStringList names = eventNames();
        names.removeIf([](const QString& name) { return lookupEvents.contains(name); });
        return names;
    }
    // Gives the parameters of the first event with this name, or nullopt if none was recorded.
    std::optional<ValueMap> parametersOf(const QString& name) const {
        for (const auto& event : analytics->events) {
            if (event.name == name)
                return event.parameters;
        }
        return std::nullopt;
    }
    // Counts every request the fake backend received; the backend serves only the product lookup
    // here.
    int lookups() const { return static_cast<int>(backend.requests().size()); }

    // Declared first, so it is constructed before and destroyed after everything that might read
    // the clock.
    ScopedFakeClock clock;
    TempFolder folder;
    ScopedConfiguration configuration;
    FakeHttpServer backend;
    FakeResponse answer = FakeResponse::json(noProduct.toUtf8());
    FakeFirebaseAuth auth;
    // Depends on folder, which is declared above it and is therefore already created.
    CoreLocalStorage core{folder.filePath(QStringLiteral("preferences.json"))};
    std::shared_ptr<LocalStorageService> storage = std::make_shared<KeyValueLocalStorageService>(core);
    RecordStore store{folder.path()};
    // The history's store as the state holders get it; a test may put one in front of the real one.
    std::shared_ptr<ScanRecordRepository> scanRecords = store.scans;
    // Uses the record store's io and renderer with its own in-memory product repository, so batch
    // items never touch the on-disk history.
    std::shared_ptr<ScanRecordRepository> memory = std::make_shared<InMemoryScanRecordRepository>(
        store.io, store.renderer, std::make_shared<InMemoryBarcodeProductRepository>(store.io));
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<RecordingErrorLog> errorLog = std::make_shared<RecordingErrorLog>();
    std::shared_ptr<ChosenPicture> picker = std::make_shared<ChosenPicture>();
    // The camera widget's frame reader when set; else a new reader of the app's for each widget.
    std::shared_ptr<ReadBarcodeFromCamera> frameReader;
    std::shared_ptr<FixedPermissionService> permissions = std::make_shared<FixedPermissionService>(true);
    std::shared_ptr<FakeAppConfig> appConfig = std::make_shared<FakeAppConfig>();
    // Replaced by a test before the camera is first used.
    std::shared_ptr<CameraProvider> cameras =
        std::make_shared<FileCameraProvider>(QStringList{test::testdataDir() + QStringLiteral("/codes/qrcode-6")});
};

}  // namespace test
