/*
 * Sets up the history screen's test scene over the process-wide service locator and router. The
 * constructor registers every service the screen asks for, with recording fakes for the ones tests
 * inspect. It then loads the preferred localization and routes to /history. showScreen must run
 * before any helper that reads model(). That includes idle, click and rows, which go through the
 * screen's model and its bloc. Each helper waits until the bloc is idle and the QML has settled,
 * so checks see finished work. The destructor empties the shared router, loader and toast, so the
 * next test starts clean.
 */
#pragma once

#include "application/history/history_registrations.h"
#include "application/history/history_fixture.h"
#include "application/settings/theme_cubit.h"
#include "core/storage/core_local_storage.h"
#include "fakes/reading_share_sheet.h"
#include "fakes/recording_analytics.h"
#include "fakes/fixed_ad_trigger_service.h"
#include "fakes/recording_ad_load_service.h"
#include "infrastructure/export/export_registrations.h"
#include "infrastructure/preferences/key_value_local_storage_service.h"
#include "infrastructure/sharing/device_share_app_service.h"
#include "infrastructure/storage/in_memory_barcode_product_repository.h"
#include "infrastructure/storage/in_memory_scan_record_repository.h"
#include "platform/haptics/desktop_haptic_feedback.h"
#include "resources/l10n/localizations.h"
#include "support/qml_harness.h"
#include "support/settle.h"
#include "support/themed_screenshots.h"
#include "ui/history/history_screen_model.h"
#include "ui/shell/app_router.h"
#include "ui/shell/no_empty_route_observer.h"
#include "ui/shell/shell_qml_types.h"
#include "ui/widgets/common_loading_overlay.h"
#include "ui/widgets/toast_presenter.h"

#include <QDir>
#include <QTest>

namespace test {

// The history screen offscreen in a window of the app's size, over the real stores, the real
// state holder and export, with the analytics, the share sheet and the product lookup recorded.
class HistoryScreenFixture : public HistoryFixture {
protected:
    HistoryScreenFixture() {
        // The members below are already built when this body runs, since they are initialised in
        // declaration order before it, so they can be registered here.
        auto& locator = ServiceLocator::instance();
        locator.registerSingleton(theme);
        locator.registerSingleton<NoEmptyRouteObserver>(std::make_shared<NoEmptyRouteObserver>());
        locator.registerSingleton<ScanRecordRepository>(store.scans);
        // A second scan store, registered under a name beside the unnamed one, with its own
        // product store over the same IO and renderer.
        locator.registerSingleton<ScanRecordRepository>(
            std::make_shared<InMemoryScanRecordRepository>(store.io, store.renderer,
                                                           std::make_shared<InMemoryBarcodeProductRepository>(store.io)),
            QStringLiteral("inMemoryScanRecordRepository"));
        locator.registerSingleton<CreateRecordRepository>(store.creations);
        locator.registerSingleton<PlatformIOProvider>(store.io);
        locator.registerSingleton<CreateCodeObjectImageService>(store.renderer);
        locator.registerSingleton<ErrorLogService>(errorLog);
        locator.registerSingleton<ShareAppService>(std::make_shared<DeviceShareAppService>(sheet));
        locator.registerSingleton<LocalStorageService>(storage);
        locator.registerSingleton<AnalyticsService>(analytics);
        locator.registerSingleton<AdLoadService>(ads);
        locator.registerSingleton<AdTriggerService>(std::make_shared<test::FixedAdTriggerService>());
        locator.registerSingleton<MainScreenCubit>(mainScreen);
        locator.registerSingleton<HapticFeedback>(haptics);
        locator.registerSingleton<RetrieveProductFromBarcode>(lookup);
        registerHistory(locator);
        registerExport(locator);
        Localizations::exposeToQml();
        // Blocks until the strings are loaded, so the screen's texts are final when tests compare
        // them.
        test::waitFor(Localizations::instance().loadPreferred());
        exposeShellToQml(harness.engine());
        // The router already stands at /history when the screen loads, so a row opened and popped
        // comes back here.
        AppRouter::instance().go(QStringLiteral("/history"));
    }
    // The router is process-wide: its pages go with the test, as a later test expects an empty router.
    ~HistoryScreenFixture() override {
        // The loader and the toast are process-wide singletons, so a test that ends under them
        // would leave them showing for the next test.
        CommonLoadingOverlay::instance().hideForced();
        ToastPresenter::instance().dismiss();
        AppRouter& router = AppRouter::instance();
        while (!router.rootPages().isEmpty())
            router.pop();
        // Lets the work started by the pops run before the next test is built.
        QCoreApplication::processEvents();
    }

    bool showScreen() {
        // A window of the app's size, with the hosts for the options sheet, the loader and the
        // toast, so pop-ups opened by the screen have somewhere to show.
        const bool loaded = harness.loadText(
            "import QtQuick\nimport \"qrc:/app/ui/history\"\nimport \"qrc:/app/ui/widgets\"\n"
            "import \"qrc:/app/ui/export\"\n"
            "Item {\n width: 390; height: 844\n"
            " HistoryScreen { objectName: \"screen\"; pageLocation: \"/history\"; anchors.fill: parent }\n"
            " CodeObjectOptionsModalHost {}\n CommonLoadingOverlay {}\n CommonToastHost {}\n}\n");
        EXPECT_TRUE(loaded) << harness.errors().join('\n').toStdString();
        // Without a scene there is no model to wait for, so the caller gets false at once.
        if (!loaded)
            return false;
        // The model appears only once the screen is built, then it loads, then its bloc handles
        // what loading queued. All three must hold before the list is final.
        EXPECT_TRUE(test::waitUntil([this] { return model() && model()->property("loaded").toBool() && model()->bloc().isIdle(); }));
        test::settle();
        // Checked after settling, so warnings raised by the first layout also fail the test.
        EXPECT_TRUE(harness.errors().isEmpty()) << harness.errors().join('\n').toStdString();
        return true;
    }

    // The filter bar scrolls sideways; its last buttons are reached by scrolling.
    void scrollFiltersToEnd() {
        QMetaObject::invokeMethod(item(QStringLiteral("historyFilterList")), "positionViewAtEnd");
        test::settle();
    }

    HistoryScreenModel* model() const {
        auto* screen = harness.find<QQuickItem>(QStringLiteral("screen"));
        // Null when the screen is not found or its model is not a HistoryScreenModel.
        return screen ? qobject_cast<HistoryScreenModel*>(screen->property("model").value<QObject*>()) : nullptr;
    }

    QQuickItem* item(const QString& objectName) const { return harness.need<QQuickItem>(objectName); }

    void click(const QString& objectName) {
        QQuickItem* target = item(objectName);
        // A missing target is still followed by idle, so the test goes on from a settled state.
        if (target)
            harness.click(target);
        idle();
    }

    // Lets the events that the screen added run to their end.
    void idle() {
        test::settle();
        // This requires a shown screen, because model() is used without a null check.
        ASSERT_TRUE(test::waitUntil([this] { return model()->bloc().isIdle(); }));
        test::settle();
        // Rows of a replaced list go at once, so that a name finds only what is shown.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The model's record count, not the number of delegates the view has built.
    int rows() const { return model()->property("recordCount").toInt(); }

    QStringList eventNames() const {
        QStringList names;
        for (const auto& event : analytics->events)
            names << event.name;
        return names;
    }

    // The parameters of the latest event with the name.
    ValueMap lastParameters(const QString& name) const {
        // Walks from the newest event back, so the latest event with the name wins.
        for (auto it = analytics->events.crbegin(); it != analytics->events.crend(); ++it) {
            if (it->name == name)
                return it->parameters.value_or(ValueMap());
        }
        // A missing event fails the test without stopping it. The empty map returned makes the
        // caller's comparisons fail too.
        ADD_FAILURE() << "no event " << name.toStdString();
        return {};
    }

    // <name>_light.png and <name>_dark.png under build/screenshots/history/.
    void saveScreenshots(const QString& name) {
        // Each shot switches the theme through the registered ThemeCubit, then waits 80 ms before
        // grabbing.
        test::saveThemedScreenshots(harness, [this](ThemeMode mode) { theme->setValue(mode); }, QStringLiteral("history"), name,
                                    std::chrono::milliseconds(80));
    }

    std::shared_ptr<ThemeCubit> theme = std::make_shared<ThemeCubit>();
    // The preferences file lives in the fixture's folder, so the filters and orders remembered by
    // one screen are read back by a new model within the same test.
    CoreLocalStorage preferences{folder.filePath(QStringLiteral("preferences.json"))};
    std::shared_ptr<LocalStorageService> storage = std::make_shared<KeyValueLocalStorageService>(preferences);
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<test::RecordingAdLoadService> ads = std::make_shared<test::RecordingAdLoadService>();
    std::shared_ptr<ReadingShareSheet> sheet = std::make_shared<ReadingShareSheet>();
    std::shared_ptr<DesktopHapticFeedback> haptics = std::make_shared<DesktopHapticFeedback>();
    QmlHarness harness;
};

}  // namespace test
