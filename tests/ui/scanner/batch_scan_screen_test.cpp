/*
 * Checks the batch scan screen by loading BatchScanScreen.qml against a scanner test container.
 * The fixture constructor registers navigation, the container's creation store and renderer, a
 * share service over a share-sheet fake that records what it receives, and the export services.
 * collect() stores codes one fake second apart; load() opens the screen with callbacks that count
 * item changes and saves, then waits for the bloc to reach itemsLoaded. Tests act through bloc
 * events, the view model and clicks. They read back the title count, the empty state, analytics
 * recorded by the container, and exported bytes caught by the fake sheet.
 */
#include "application/scanner/batch_scan_screen_bloc.h"
#include "application/scanner/scanner_container.h"
#include "application/settings/theme_cubit.h"
#include "fakes/reading_share_sheet.h"
#include "infrastructure/export/export_registrations.h"
#include "infrastructure/sharing/device_share_app_service.h"
#include "resources/l10n/localizations.h"
#include "support/qml_harness.h"
#include "support/settle.h"
#include "support/themed_screenshots.h"
#include "ui/codes/view_code_object.h"
#include "ui/scanner/batch_scan_screen_params.h"
#include "ui/scanner/batch_scan_screen_view_model.h"
#include "ui/shell/navigation_registrations.h"
#include "ui/shell/shell_qml_types.h"
#include "ui/widgets/toast_presenter.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

class BatchScanScreenTest : public ::testing::Test {
protected:
    // Every service is registered, the localizations are loaded and the shell types are exposed
    // before any test body calls load().
    BatchScanScreenTest() {
        auto& locator = ServiceLocator::instance();
        registerNavigation(locator);
        locator.registerSingleton<CreateRecordRepository>(container.store.creations);
        locator.registerSingleton<CreateCodeObjectImageService>(container.store.renderer);
        locator.registerSingleton<ShareAppService>(std::make_shared<DeviceShareAppService>(sheet));
        registerExport(locator);
        Localizations::exposeToQml();
        test::waitFor(Localizations::instance().loadPreferred());
        exposeShellToQml(harness->engine());
    }
    // The harness is reset inside the destructor body, and the fixture's members are destroyed
    // only after that body. The QML therefore goes away while the container and share sheet it
    // uses are still alive, and settle() then runs once more. The theme is also reset to light so
    // the next test does not inherit dark.
    ~BatchScanScreenTest() override {
        ToastPresenter::instance().dismiss();
        ServiceLocator::instance().get<ThemeCubit>()->setValue(ThemeMode::light);
        harness.reset();
        test::settle();
    }

    // The fake clock moves one second before each record, so every code has a later time than the
    // one before. The first test relies on this when it expects the last code collected to be
    // listed first.
    void collect(const QString& text, CodeSymbologies symbology = CodeSymbologies::QR_CODE) {
        container.clock->advance(1s);
        const auto record = test::waitFor(
            ServiceLocator::instance().get<CodeObjectMessageFactory>()->execute(text, symbology));
        test::waitFor(container.memory->save(record, true));
    }

    bool load() {
        // The screen's callbacks only count calls, so tests can check how many times the scanner
        // was told of a change or a save.
        const BatchScanScreenParams params{.onItemsChanged = [this] { ++changes; }, .onItemsSaved = [this] { ++saves; }};
        const bool loaded = harness->load(QUrl(QStringLiteral("qrc:/app/ui/scanner/BatchScanScreen.qml")),
                                          {{QStringLiteral("pageLocation"), QStringLiteral("/camera/batch-scan")},
                                           {QStringLiteral("pageExtra"), QVariant::fromValue(params)}});
        // The view model is looked up even when loading failed, and the return value checks for
        // both.
        viewModel = harness->find<BatchScanScreenViewModel>(QStringLiteral("batchScanScreenViewModel"));
        if (loaded)
            addOptionsSheetHost();
        // The load counts only once the bloc reports itemsLoaded, so tests never read a list that
        // is still filling.
        return loaded && viewModel && test::waitUntil([&] {
                   return viewModel->bloc()->state().kind() == BatchScanScreenState::Kind::itemsLoaded;
               });
    }

    // The window's options sheet host, as the app's window has it, over the screen.
    void addOptionsSheetHost() {
        // The host is built from inline QML. It is given the root as both its QObject parent, so
        // it is destroyed with the root, and its visual parent, so it is drawn over the screen.
        QQmlComponent component(&harness->engine());
        component.setData("import QtQuick\nimport \"qrc:/app/ui/export\"\nCodeObjectOptionsModalHost {}\n",
                          QUrl(QStringLiteral("qrc:/tests/batch_overlays.qml")));
        auto* host = qobject_cast<QQuickItem*>(component.create());
        // ASSERT_NE is allowed here because the helper returns void.
        ASSERT_NE(host, nullptr) << component.errorString().toStdString();
        host->setParent(harness->root());
        host->setParentItem(qobject_cast<QQuickItem*>(harness->root()));
    }

    QQuickItem* item(const QString& name) const { return harness->find<QQuickItem>(name); }

    void click(const QString& name) {
        QQuickItem* target = item(name);
        ASSERT_NE(target, nullptr) << name.toStdString();
        harness->click(target);
        test::settle();
    }

    // Opens the options of the listed item through its details button; returns the open sheet.
    QObject* openItemOptions(int index) {
        // The index follows the list order, so 0 is the newest code, "batchItem0".
        QQuickItem* box = item(QStringLiteral("batchItem%1").arg(index));
        QQuickItem* details = box ? box->findChild<QQuickItem*>(QStringLiteral("codeBoxDetails")) : nullptr;
        // The helper returns a value, where gtest's ASSERT macros cannot be used, so it uses
        // EXPECT and returns nullptr itself.
        EXPECT_NE(details, nullptr);
        if (!details)
            return nullptr;
        harness->click(details);
        return openedSheet();
    }

    QObject* openedSheet() const {
        QObject* found = nullptr;
        // The sheet is polled until it exists and reports opened, because it appears after the
        // click.
        EXPECT_TRUE(test::waitUntil([&] {
            found = harness->find<QObject>(QStringLiteral("codeOptionsSheet"));
            return found && found->property("opened").toBool();
        }));
        return found;
    }

    // Returns an empty string when there is no sheet or no title, so a missing sheet fails the
    // comparison rather than crashing.
    static QString sheetTitle(QObject* sheetItem) {
        auto* title = sheetItem ? sheetItem->findChild<QQuickItem*>(QStringLiteral("rowActionsTitle")) : nullptr;
        return title ? title->property("text").toString() : QString();
    }

    // Confirms the delete of the open sheet.
    void confirmDelete() {
        click(QStringLiteral("codeOptionsDelete"));
        auto* dialog = harness->find<QObject>(QStringLiteral("codeOptionsDeleteDialog"));
        ASSERT_NE(dialog, nullptr);
        // Yes is clicked only after the dialog reports opened.
        ASSERT_TRUE(test::waitUntil([&] { return dialog->property("opened").toBool(); }));
        click(QStringLiteral("codeOptionsDeleteYes"));
    }

    // The sheet of an earlier choice has closed and is gone.
    void sheetGone() {
        ASSERT_TRUE(test::waitUntil([&] {
            // Deferred deletes are flushed on each poll, so a closed sheet scheduled with
            // deleteLater actually disappears. Without this, the next openedSheet() could find the
            // old one.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return harness->find<QObject>(QStringLiteral("codeOptionsSheet")) == nullptr;
        }));
    }

    void screenshots(const QString& name) {
        test::saveThemedScreenshots(
            *harness, [](ThemeMode mode) { ServiceLocator::instance().get<ThemeCubit>()->setValue(mode); }, {}, name,
            std::chrono::milliseconds(250));
    }

    // The container owns the clock, memory, store and analytics the screen is built on.
    test::ScannerContainer container;
    std::shared_ptr<test::ReadingShareSheet> sheet = std::make_shared<test::ReadingShareSheet>();
    // The harness is held in an optional so the destructor can destroy it before the other
    // members.
    std::optional<test::QmlHarness> harness{std::in_place};
    BatchScanScreenViewModel* viewModel = nullptr;
    int changes = 0;
    int saves = 0;
};

TEST_F(BatchScanScreenTest, ListsTheBatchNewestFirstAndTurnsEmptyWhenItsLastCodeGoes) {
    collect(QStringLiteral("https://example.org/menu"));
    collect(QStringLiteral("4006381333931"), CodeSymbologies::EAN_13);
    collect(QStringLiteral("WIFI:S:Home;T:WPA;P:secret;;"));
    ASSERT_TRUE(load()) << harness->errors().join('\n').toStdString();
    // The title carries the item count, here 3 for three collected codes.
    EXPECT_EQ(viewModel->title(), QStringLiteral("Batch Scan (3)"));
    EXPECT_EQ(viewModel->items().size(), 3);
    EXPECT_TRUE(item(QStringLiteral("finishButton"))->isEnabled());
    EXPECT_FALSE(item(QStringLiteral("batchEmptyState"))->isVisible());
    ASSERT_TRUE(test::waitUntil([&] { return item(QStringLiteral("batchItem2")) != nullptr; }));
    // The Wi-Fi code was collected last, so it is listed first, under its network name.
    EXPECT_EQ(viewModel->items().first().toMap().value(QStringLiteral("title")).toString(), QStringLiteral("Home"));
    // Loading the list does not call onItemsChanged.
    EXPECT_EQ(changes, 0);
    screenshots(QStringLiteral("batch_scan_full"));

    const auto items = viewModel->bloc()->state().status().scanItems();
    // Each removal goes straight to the bloc, and each one counts as one change, 3 in all.
    for (const auto& view : items)
        viewModel->bloc()->add(BatchScanScreenRemoveItem{view->id()});
    ASSERT_TRUE(test::waitUntil([&] { return viewModel->empty(); }));
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(viewModel->title(), QStringLiteral("Batch Scan (0)"));
    EXPECT_FALSE(item(QStringLiteral("finishButton"))->isEnabled());
    EXPECT_TRUE(item(QStringLiteral("batchEmptyState"))->isVisible());
    screenshots(QStringLiteral("batch_scan_empty"));

    harness->click(item(QStringLiteral("batchEmptyScan")));
    // Tapping scan on the empty state logs its own analytics event.
    EXPECT_TRUE(container.eventNames().contains(QStringLiteral("tap_scan_batch_empty_screen")));
}

// The scanner's count follows the list also when a code is deleted after a barcode's product
// was looked up; the lookup's own reload changes no count and tells nothing.
TEST_F(BatchScanScreenTest, ADeleteAfterAProductLookupStillTellsTheScanner) {
    collect(QStringLiteral("4006381333931"), CodeSymbologies::EAN_13);
    collect(QStringLiteral("second text"));
    ASSERT_TRUE(load()) << harness->errors().join('\n').toStdString();
    const auto items = viewModel->bloc()->state().status().scanItems();
    ASSERT_EQ(items.size(), 2);
    // Item 1 is the older EAN-13 code, because the newest is listed first; tapping it triggers a
    // product lookup.
    viewModel->tapItem(1);
    ASSERT_TRUE(test::waitUntil([&] {
        return viewModel->bloc()->state().kind() == BatchScanScreenState::Kind::reloadedCompleteBarcodeProduct;
    }));
    EXPECT_EQ(container.lookups(), 1);
    // The reload after the lookup does not call onItemsChanged.
    EXPECT_EQ(changes, 0);

    // Removing the newest code afterwards still reaches onItemsChanged once, and the title drops
    // to 1.
    viewModel->bloc()->add(BatchScanScreenRemoveItem{items.first()->id()});
    ASSERT_TRUE(test::waitUntil([&] { return viewModel->items().size() == 1; }));
    EXPECT_EQ(viewModel->title(), QStringLiteral("Batch Scan (1)"));
    EXPECT_EQ(changes, 1);
}

TEST_F(BatchScanScreenTest, FinishLogsTheCountAndSavesAfterTheInterstitial) {
    collect(QStringLiteral("first"));
    collect(QStringLiteral("second"));
    ASSERT_TRUE(load()) << harness->errors().join('\n').toStdString();
    harness->click(item(QStringLiteral("finishButton")));
    // onItemsSaved fires once the finish flow completes. The logged count and the stored records
    // both equal the two collected codes.
    ASSERT_TRUE(test::waitUntil([&] { return saves == 1; }));
    EXPECT_EQ(container.parametersOf(QStringLiteral("save_batch_scan")), (ValueMap{{"batch_scan_number", 2}}));
    EXPECT_EQ(container.stored().size(), 2);
}

TEST_F(BatchScanScreenTest, AnItemsOptionsExportOrDeleteThatCodeAndLogTheChoice) {
    collect(QStringLiteral("https://example.org/menu"));
    collect(QStringLiteral("second text"));
    ASSERT_TRUE(load()) << harness->errors().join('\n').toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return item(QStringLiteral("batchItem1")) != nullptr; }));
    const auto newest = viewModel->bloc()->state().status().scanItems().first();

    // Index 0 is the newest code, "second text", so the sheet's title and the CSV export name it
    // and not the other code.
    QObject* options = openItemOptions(0);
    EXPECT_TRUE(container.eventNames().contains(QStringLiteral("tap_side_menu_batch_codes")));
    EXPECT_EQ(sheetTitle(options), QStringLiteral("second text"));
    EXPECT_TRUE(item(QStringLiteral("codeOptionsDelete"))->isVisible());
    click(QStringLiteral("codeOptionsCsv"));
    ASSERT_TRUE(test::waitUntil([&] { return !sheet->requests.isEmpty(); }));
    ASSERT_EQ(sheet->contents.size(), 1);
    // The CSV holds only the chosen code, ending with its text and its type.
    EXPECT_TRUE(sheet->contents.first().endsWith("second text,text")) << sheet->contents.first().toStdString();
    EXPECT_FALSE(sheet->contents.first().contains("example.org"));
    EXPECT_EQ(container.parametersOf(QStringLiteral("select_side_menu_batch_option")),
              (ValueMap{{"batch_side_menu_selected_option", "csv"}}));
    // The first sheet must be gone, and the analytics events cleared, before the delete round.
    // Otherwise the old sheet or the csv event could satisfy the next checks.
    sheetGone();
    container.analytics->events.clear();

    openItemOptions(0);
    confirmDelete();
    EXPECT_EQ(container.parametersOf(QStringLiteral("select_side_menu_batch_option")),
              (ValueMap{{"batch_side_menu_selected_option", "delete"}}));
    ASSERT_TRUE(test::waitUntil([&] { return viewModel->items().size() == 1; }));
    // The remaining item is the older one, so the delete removed the code whose options were
    // opened.
    EXPECT_NE(viewModel->bloc()->state().status().scanItems().first()->id(), newest->id());
    EXPECT_EQ(ToastPresenter::instance().message(), QStringLiteral("Code deleted from Batch Scan"));
    // A delete from the options menu calls onItemsChanged once.
    EXPECT_EQ(changes, 1);
}

TEST_F(BatchScanScreenTest, ExportAllSharesEveryCodeInListOrderOrDeletesThemAll) {
    collect(QStringLiteral("first text"));
    collect(QStringLiteral("second text"));
    collect(QStringLiteral("third text"));
    ASSERT_TRUE(load()) << harness->errors().join('\n').toStdString();
    EXPECT_TRUE(item(QStringLiteral("batchExportAll"))->isVisible());

    // The footer opens the sheet for the whole batch, titled with the count.
    click(QStringLiteral("footerButton"));
    QObject* options = openedSheet();
    EXPECT_EQ(sheetTitle(options), QStringLiteral("Codes (3)"));
    EXPECT_TRUE(container.eventNames().contains(QStringLiteral("export_all_batch")));
    screenshots(QStringLiteral("batch_scan_export_all"));
    click(QStringLiteral("codeOptionsTxt"));
    ASSERT_TRUE(test::waitUntil([&] { return !sheet->requests.isEmpty(); }));
    ASSERT_EQ(sheet->contents.size(), 1);
    // The shared file's name starts with "Batch Scan_".
    EXPECT_TRUE(sheet->contents.firstKey().startsWith(QStringLiteral("Batch Scan_"))) << sheet->contents.firstKey().toStdString();
    // The text export lists the codes in list order, newest first, separated by a blank line.
    EXPECT_EQ(sheet->contents.first(), QByteArray("third text\n\nsecond text\n\nfirst text"));
    EXPECT_EQ(container.parametersOf(QStringLiteral("export_all_batch_options")),
              (ValueMap{{"export_all_batch_selected_option", "text"}}));
    sheetGone();
    container.analytics->events.clear();

    click(QStringLiteral("footerButton"));
    openedSheet();
    // Deleting from the whole-batch sheet empties both the view model and the stored batch, and
    // the export-all control is hidden again.
    confirmDelete();
    EXPECT_EQ(container.parametersOf(QStringLiteral("export_all_batch_options")),
              (ValueMap{{"export_all_batch_selected_option", "delete"}}));
    ASSERT_TRUE(test::waitUntil([&] { return viewModel->empty(); }));
    EXPECT_TRUE(container.batch().isEmpty());
    EXPECT_FALSE(item(QStringLiteral("batchExportAll"))->isVisible());
}

TEST_F(BatchScanScreenTest, ExportAllOfOneCodeIsTitledWithThatCode) {
    collect(QStringLiteral("only text"));
    ASSERT_TRUE(load()) << harness->errors().join('\n').toStdString();
    click(QStringLiteral("footerButton"));
    // With a single code, the whole-batch sheet is titled with that code's text instead of a
    // count.
    EXPECT_EQ(sheetTitle(openedSheet()), QStringLiteral("only text"));
}

}  // namespace
