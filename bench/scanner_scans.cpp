// The scanner against a history of 10,000 records with "save_duplicated_scans" off: one camera hit
// until its result is ready, and "Finish" of a batch of 50 codes.
#include "box_filling.h"
#include "application/notifications/remote_notification_service.h"
#include "application/scanner/batch_scan_screen_bloc.h"
#include "application/scanner/camera_screen_bloc.h"
#include "application/scanner/camera_screen_registrations.h"
#include "core/braze/core_braze.h"
#include "core/di/service_locator.h"
#include "core/storage/core_local_storage.h"
#include "domain/analytics/analytics_service.h"
#include "domain/analytics/error_log_service.h"
#include "domain/codes/url_code.h"
#include "domain/config/app_config_service.h"
#include "domain/connectivity/connectivity_checker_service.h"
#include "domain/parsing/code_object_message_factory.h"
#include "domain/permissions/permission_service.h"
#include "domain/products/retrieve_product_from_barcode.h"
#include "gui_benchmark_main.h"
#include "infrastructure/creation/device_create_code_object_image_service.h"
#include "infrastructure/device/keep_awake_prevent_device_sleep_service.h"
#include "infrastructure/notifications/braze_remote_notifications_service.h"
#include "infrastructure/parsing/parsing_registrations.h"
#include "infrastructure/preferences/key_value_local_storage_service.h"
#include "infrastructure/scanner/device_camera_manager_service.h"
#include "infrastructure/scanner/file_dialog_photo_library_picker.h"
#include "infrastructure/scanner/mlkit_read_code_object_from_image.h"
#include "infrastructure/scanner/photo_library_image_picker_service.h"
#include "infrastructure/settings/local_storage_get_user_config_service.h"
#include "infrastructure/storage/binary_writer.h"
#include "infrastructure/storage/box_barcode_product_repository.h"
#include "infrastructure/storage/box_code_object.h"
#include "infrastructure/storage/box_provider.h"
#include "infrastructure/storage/box_scan_record_repository.h"
#include "infrastructure/storage/code_object_from_box_factory.h"
#include "infrastructure/storage/in_memory_barcode_product_repository.h"
#include "infrastructure/storage/in_memory_scan_record_repository.h"
#include "infrastructure/storage/platform_io_provider.h"
#include "infrastructure/storage/product_from_box_factory.h"
#include "platform/camera/file_camera_provider.h"
#include "platform/power/keep_awake.h"
#include "resources/l10n/l10n_registrations.h"
#include "resources/l10n/s.h"
#include "support/wait_for.h"
#include "ui/codes/view_factories_registrations.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Number of URL records written into the history before each benchmark. It is also the modulus
// that keeps a repeated code's index inside the stored range. For example, scan 301 gives 301 * 37
// = 11137, and 11137 % 10000 = 1137, which is a stored record.
constexpr int storedCount = 10000;
// Codes saved into the in-memory repository before each timed Finish. Odd positions repeat a
// stored code and even positions are new, so 25 are repeats and 25 are new.
constexpr int batchSize = 50;

// Completes every analytics call at once without recording anything, so the timed paths do no
// logging work.
class SilentAnalytics : public AnalyticsService {
public:
    QCoro::Task<> logEvent(QString, std::optional<ValueMap>) override { co_return; }
    QCoro::Task<> flush() override { co_return; }
    void setUpAdTriggeredProperty() override {}
};

// Drops every error it is given. One instance is registered, and another is handed to the camera
// manager.
class SilentErrorLog : public ErrorLogService {
public:
    QCoro::Task<> logError(std::exception_ptr, StackTrace) override { co_return; }
};

// Answers every connectivity check with false.
class Offline : public ConnectivityCheckerService {
public:
    QCoro::Task<bool> hasConnection() override { co_return false; }
};

// Answers every permission check and request with true.
class Granted : public PermissionService {
public:
    QCoro::Task<bool> hasCameraPermission() override { co_return true; }
    QCoro::Task<bool> requestCameraPermission() override { co_return true; }
    QCoro::Task<bool> hasContactsPermission() override { co_return true; }
    QCoro::Task<bool> hasCalendarPermission() override { co_return true; }
};

// Every configuration key reads as false, 0 or an empty string, whatever key is asked for.
class Defaults : public AppConfigService {
public:
    bool getBool(const QString&) override { return false; }
    qint64 getInt(const QString&) override { return 0; }
    QString getString(const QString&) override { return {}; }
};

// The scans here are QR codes: no product is looked up.
class NoLookup : public RetrieveProductFromBarcode {
public:
    // Hands back the barcode it was given, with nothing added.
    QCoro::Task<std::shared_ptr<const Barcode>> execute(std::shared_ptr<const Barcode> barcode) override {
        co_return barcode;
    }
};

// Builds the i-th stored record with a fresh id. Its creation and update times lie i seconds after
// a fixed start, and its URL ends in i. The benchmarks build the same text for their repeated
// scans, which is how a scanned code matches a stored one.
std::shared_ptr<const CodeObject> storedRecord(int i) {
    const CodeObjectCommon common{.id = Uuid::generate(),
                                  .encodingType = EncodingType::qr,
                                  .creationDate = DateTime::local(2025, 1, 1).addMilliseconds(i * 1000LL),
                                  .lastUpdateDate = DateTime::local(2025, 1, 1).addMilliseconds(i * 1000LL)};
    return std::make_shared<UrlCode>(common, UrlCode::Fields{.url = QStringLiteral("https://example.com/record/%1").arg(i)});
}

// Writes the stored records straight into the box, in one transaction.
void fillHistory(const QString& folder) {
    // Waits for a provider over the same store folder to open its database before fillBox writes
    // ScanRecord.sqlite in that folder. That provider is dropped straight away, and the
    // constructor later opens its own.
    test::waitFor(std::make_shared<BoxProvider>(folder + QStringLiteral("/store"))->database());
    fillBox(folder + QStringLiteral("/store/ScanRecord.sqlite"), storedCount, storedRecord);
}

// The scanner's collaborators over a store in a folder of its own, as the app builds them.
class Scanner {
public:
    Scanner() {
        // The folder, core and storage members are already built at this point, because members
        // are initialized in declaration order before the constructor body runs.
        fillHistory(folder.path());
        // The preference store must finish initializing before the writes through storage below.
        test::waitFor(core.init());
        test::waitFor(S::load(LocaleId{QStringLiteral("en"), {}, QStringLiteral("US")}));
        // All three preferences are written as false. With save_duplicated_scans off, a scan that
        // repeats a stored URL goes down the duplicate road.
        for (const char* key : {"save_duplicated_scans", "play_sounds", "play_vibrations"})
            test::waitFor(storage->write(QString::fromLatin1(key), false));
        // root is copied into each lambda by value, so the library and cache paths stay valid
        // after the constructor returns.
        const QString root = folder.path();
        const auto io = std::make_shared<PlatformIOProvider>([root] { return root + QStringLiteral("/library"); },
                                                             [root] { return root + QStringLiteral("/cache"); });
        const auto provider = std::make_shared<BoxProvider>(root + QStringLiteral("/store"));
        const auto renderer = std::make_shared<DeviceCreateCodeObjectImageService>();
        auto& locator = ServiceLocator::instance();
        // Clears whatever an earlier benchmark's Scanner registered, so each run starts from an
        // empty locator.
        locator.reset();
        registerParsing(locator);
        registerViewFactories(locator);
        registerL10n(locator);
        locator.registerSingleton<ConnectivityCheckerService>(std::make_shared<Offline>());
        locator.registerSingleton<PlatformIOProvider>(io);
        // The unnamed ScanRecordRepository is backed by the filled store, together with its
        // product repository.
        locator.registerSingleton<ScanRecordRepository>(std::make_shared<BoxScanRecordRepository>(
            provider, std::make_shared<CodeObjectFromBoxFactory>(),
            std::make_shared<BoxBarcodeProductRepository>(provider, std::make_shared<ProductFromBoxFactory>(), io), io,
            renderer));
        // A second repository, registered under a name and held in memory. BM_FinishBatchOfFifty
        // fetches it by that name to stage its batch.
        locator.registerSingleton<ScanRecordRepository>(
            std::make_shared<InMemoryScanRecordRepository>(io, renderer, std::make_shared<InMemoryBarcodeProductRepository>(io)),
            QStringLiteral("inMemoryScanRecordRepository"));
        locator.registerSingleton<LocalStorageService>(storage);
        locator.registerSingleton<AnalyticsService>(std::make_shared<SilentAnalytics>());
        locator.registerSingleton<ErrorLogService>(std::make_shared<SilentErrorLog>());
        locator.registerFactory<PhotoLibraryPicker>([] { return std::make_shared<FileDialogPhotoLibraryPicker>(); });
        locator.registerFactory<ImagePickerService>([] { return std::make_shared<PhotoLibraryImagePickerService>(); });
        locator.registerFactory<ReadCodeObjectFromImage>([] { return std::make_shared<MLKitReadCodeObjectFromImage>(); });
        locator.registerSingleton<PermissionService>(std::make_shared<Granted>());
        // The lambda captures this to reach storage. It stays callable only while this Scanner
        // lives, and the destructor resets the locator for that reason.
        locator.registerFactory<GetUserConfigService>(
            [this] { return std::make_shared<LocalStorageGetUserConfigService>(storage); });
        locator.registerSingleton<RetrieveProductFromBarcode>(std::make_shared<NoLookup>());
        locator.registerSingleton<PreventDeviceSleepService>(
            std::make_shared<KeepAwakePreventDeviceSleepService>(KeepAwake::instance()));
        locator.registerSingleton<IRemoteNotificationService>(
            std::make_shared<BrazeRemoteNotificationsService>(CoreBraze::instance()));
        locator.registerSingleton<AppConfigService>(std::make_shared<Defaults>());
        // The camera provider gets an empty list of image files. The benchmarks feed detected
        // codes to the bloc directly instead.
        locator.registerSingleton<CameraManagerService>(std::make_shared<DeviceCameraManagerService>(
            std::make_shared<SilentErrorLog>(), std::make_shared<FileCameraProvider>(QStringList{})));
        // The camera screen is registered after every service it is built from.
        registerCameraScreen(locator);
    }
    // Resetting the locator in the destructor body releases the registered singletons, including
    // storage's holders, before the members below are destroyed.
    ~Scanner() { ServiceLocator::instance().reset(); }

    // Declared first, so it is built before core and storage and destroyed after them. The
    // temporary directory is removed when it goes.
    QTemporaryDir folder;
    CoreLocalStorage core{folder.filePath(QStringLiteral("preferences.json"))};
    std::shared_ptr<LocalStorageService> storage = std::make_shared<KeyValueLocalStorageService>(core);
};

// Pumps the event loop, at most 1 ms per pass, so that coroutines and queued signals make
// progress. The condition is checked before each pass.
template <class Condition>
void runUntil(Condition condition) {
    while (!condition())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

void BM_SingleScanAgainstTheHistory(benchmark::State& state) {
    Scanner scanner;
    const auto bloc = ServiceLocator::instance().get<CameraScreenBloc>();
    // Waits, untimed, until the bloc has asked for camera permission, so the screen's start-up is
    // not counted in the scans.
    runUntil([&] { return bloc->state().status().cameraPermissionAsked; });
    int scan = 0;
    for (auto _ : state) {
        // Every other scan repeats a stored code, so both roads of the duplicate rule are taken.
        const QString text = scan % 2 ? QStringLiteral("https://example.com/record/%1").arg(scan * 37 % storedCount)
                                      : QStringLiteral("https://example.org/new/%1").arg(scan);
        ++scan;
        bool read = false;
        // Connected before the code is fed in, so the readCode state cannot pass unseen. read
        // stays true once set, because later states replace readCode.
        const auto connection = QObject::connect(bloc.get(), &StateHolder::stateChanged, [&] {
            read = read || bloc->state().kind() == CameraScreenState::Kind::readCode;
        });
        bloc->addDetectedCode(ReadCodeResponse(text, CodeSymbologies::QR_CODE));
        // Both conditions must hold, so the work the bloc does after showing the read is timed
        // too.
        runUntil([&] { return read && bloc->isIdle(); });
        // Disconnecting stops this lambda, which refers to this iteration's read, from running
        // after that variable is gone.
        QObject::disconnect(connection);
    }
    // Closes the bloc before the Scanner, and with it the locator, is torn down.
    bloc->close();
}
BENCHMARK(BM_SingleScanAgainstTheHistory)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_FinishBatchOfFifty(benchmark::State& state) {
    Scanner scanner;
    const auto memory = ServiceLocator::instance().get<ScanRecordRepository>(QStringLiteral("inMemoryScanRecordRepository"));
    const auto factory = ServiceLocator::instance().get<CodeObjectMessageFactory>();
    int round = 0;
    for (auto _ : state) {
        // Staging the batch and loading the screen are untimed. Only the save step below counts.
        state.PauseTiming();
        // Emptying the repository makes each round start with exactly batchSize codes.
        test::waitFor(memory->deleteAll());
        for (int i = 0; i < batchSize; ++i) {
            // Odd i repeats stored record i * 97 % 10000: i = 1 gives 97 and i = 49 gives 4753.
            // Even i builds a new code, and the round number in it keeps this round's new codes
            // from matching those of earlier rounds.
            const QString text = i % 2 ? QStringLiteral("https://example.com/record/%1").arg(i * 97 % storedCount)
                                       : QStringLiteral("https://example.org/batch/%1/%2").arg(round).arg(i);
            // The message factory parses the text as a QR code into a code object, and the result
            // is saved into the in-memory batch.
            test::waitFor(memory->save(test::waitFor(factory->execute(text, CodeSymbologies::QR_CODE)), true));
        }
        ++round;
        const auto bloc = ServiceLocator::instance().get<BatchScanScreenBloc>();
        bloc->add(BatchScanScreenLoadBatchScans{});
        // Loads the batch screen and waits until the bloc is idle, still untimed.
        runUntil([&] { return bloc->isIdle(); });
        state.ResumeTiming();
        bloc->add(BatchScanScreenSaveRecords{});
        // Timing ends when the screen reports that the items are saved.
        runUntil([&] { return bloc->state().kind() == BatchScanScreenState::Kind::itemsSaved; });
    }
}
BENCHMARK(BM_FinishBatchOfFifty)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// Runs the registered benchmarks through runBenchmarksInGuiApplication.
int main(int argc, char** argv) {
    return runBenchmarksInGuiApplication(argc, argv);
}
