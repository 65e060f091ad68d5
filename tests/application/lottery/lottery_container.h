/*
 * Builds the dependency graph the lottery screen tests run against. It combines a fake clock, a
 * temporary folder holding a real preference file, recording analytics and error log, and fixed
 * permissions with a scripted picker, winning-ticket lookup and ad loader, all registered in the
 * global service locator. The constructor waits for the preference store to initialise and resets
 * the locator, so registrations start from an empty locator; the destructor resets it again. Tests
 * reach each fake through the public shared pointers and change its fields to script answers.
 * Members initialise in declaration order, so the clock and folder exist before the store that
 * uses them.
 */
#pragma once

#include "application/lottery/lottery_screen_registrations.h"
#include "core/di/service_locator.h"
#include "core/storage/core_local_storage.h"
#include "core/time/clock.h"
#include "fakes/recording_ad_load_service.h"
#include "domain/lottery/retrieve_winning_ticket_service.h"
#include "domain/scanner/image_picker_service.h"
#include "fakes/fake_clock.h"
#include "fakes/fixed_permission_service.h"
#include "fakes/recording_analytics.h"
#include "fakes/recording_error_log.h"
#include "infrastructure/lottery/mlkit_lottery_ticket_scanner_service.h"
#include "infrastructure/lottery/tesseract_text_recognizer.h"
#include "infrastructure/preferences/key_value_local_storage_service.h"
#include "infrastructure/scanner/device_camera_manager_service.h"
#include "platform/camera/file_camera_provider.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <chrono>
#include <exception>

namespace test {

// Answers the path, the cancel (none) or the failure the test scripted.
class ScriptedImagePicker : public ImagePickerService {
public:
    // Only the path variant is scripted; the byte variant always answers nothing.
    QCoro::Task<std::optional<QByteArray>> execute() override { co_return std::nullopt; }
    QCoro::Task<std::optional<QString>> executeWithPath() override {
        // The call is counted before the scripted failure is rethrown, so failing calls are
        // counted too. A path left empty stands for a cancel.
        ++calls;
        if (failure)
            std::rethrow_exception(failure);
        co_return path;
    }

    std::optional<QString> path;
    std::exception_ptr failure;
    int calls = 0;
};

// Answers the winning row, or fails, after the scripted time on the clock.
class ScriptedWinningTicketService : public RetrieveWinningTicketService {
public:
    QCoro::Task<LotteryTicketRow> execute(LotteryTicket ticket) override {
        // Each ticket is recorded before the wait, so a lookup that ends in a failure still shows
        // up in asked. The wait runs on the current clock, so under the fake clock the answer
        // arrives only as the test advances time.
        asked.append(ticket);
        co_await Clock::current().delay(answerAfter);
        if (failure)
            std::rethrow_exception(failure);
        // A copy: the task takes its value by moving it.
        co_return LotteryTicketRow(answer);
    }

    LotteryTicketRow answer;
    std::exception_ptr failure;
    std::chrono::milliseconds answerAfter{0};
    QList<LotteryTicket> asked;
};

// Records when interstitials are asked for; answers none, or fails.
class ScriptedAdLoadService : public test::RecordingAdLoadService {
public:
    struct Load {
        AdType type;
        std::optional<InterstitialAdSource> source;
        DateTime at;
    };

    QCoro::Task<std::shared_ptr<Ad>> loadAd(AdType type, AdLoadRequest request) override {
        // Every request is recorded with the clock's time before a scripted failure is thrown, so
        // failed loads are counted as well. On success it answers a null ad.
        loads.append({type, request.source, Clock::current().now()});
        if (fails)
            throw std::runtime_error("the ad network failed");
        co_return std::shared_ptr<Ad>();
    }

    bool fails = false;
    QList<Load> loads;
};

// The lottery screens' state holders over the real preference store in a temporary folder, the
// real ticket recognition and the file camera, with scripted photo library, lookup and ads.
class LotteryContainer {
public:
    LotteryContainer() {
        // The preference store must finish loading before the storage service built on it is
        // registered.
        test::waitFor(core.init());
        auto& locator = ServiceLocator::instance();
        locator.reset();
        locator.registerSingleton<LocalStorageService>(storage);
        locator.registerSingleton<AnalyticsService>(analytics);
        locator.registerSingleton<ErrorLogService>(errorLog);
        locator.registerSingleton<ImagePickerService>(picker);
        locator.registerSingleton<PermissionService>(permissions);
        locator.registerSingleton<RetrieveWinningTicketService>(lookup);
        locator.registerSingleton<AdLoadService>(ads);
        // As a factory, each request builds a new scanner with its own text recognizer.
        locator.registerFactory<LotteryTicketScannerService>([this] {
            return std::make_shared<MlKitLotteryTicketScannerService>(
                [] { return std::make_unique<TesseractTextRecognizer>(); }, errorLog);
        });
        // As a lazy singleton, the manager is built on its first request and reads cameras at that
        // moment. This is why tests replace cameras before anything asks for the camera.
        locator.registerLazySingleton<CameraManagerService>(
            [this] { return std::make_shared<DeviceCameraManagerService>(errorLog, cameras); });
        registerLotteryScreens(locator);
    }
    ~LotteryContainer() { ServiceLocator::instance().reset(); }

    QStringList eventNames() const {
        // Returns the names of the recorded analytics events in the order they were logged.
        QStringList names;
        for (const auto& event : analytics->events)
            names.append(event.name);
        return names;
    }

    ScopedFakeClock clock;
    TempFolder folder;
    CoreLocalStorage core{folder.filePath(QStringLiteral("preferences.json"))};
    std::shared_ptr<LocalStorageService> storage = std::make_shared<KeyValueLocalStorageService>(core);
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<RecordingErrorLog> errorLog = std::make_shared<RecordingErrorLog>();
    std::shared_ptr<ScriptedImagePicker> picker = std::make_shared<ScriptedImagePicker>();
    std::shared_ptr<FixedPermissionService> permissions = std::make_shared<FixedPermissionService>(true);
    std::shared_ptr<ScriptedWinningTicketService> lookup = std::make_shared<ScriptedWinningTicketService>();
    std::shared_ptr<ScriptedAdLoadService> ads = std::make_shared<ScriptedAdLoadService>();
    // Replaced by a test before the camera is first used.
    std::shared_ptr<CameraProvider> cameras = std::make_shared<FileCameraProvider>(QStringList{});
};

}  // namespace test
