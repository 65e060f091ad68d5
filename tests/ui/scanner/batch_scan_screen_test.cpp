#include "application/scanner/batch_scan_screen_bloc.h"
#include "application/scanner/scanner_container.h"
#include "application/settings/theme_cubit.h"
#include "resources/l10n/localizations.h"
#include "support/qml_harness.h"
#include "support/settle.h"
#include "ui/codes/view_code_object.h"
#include "ui/scanner/batch_scan_screen_params.h"
#include "ui/scanner/batch_scan_screen_view_model.h"
#include "ui/shell/navigation_registrations.h"
#include "ui/shell/shell_qml_types.h"

#include <QDir>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

class BatchScanScreenTest : public ::testing::Test {
protected:
    BatchScanScreenTest() {
        registerNavigation(ServiceLocator::instance());
        Localizations::exposeToQml();
        test::waitFor(Localizations::instance().loadPreferred());
        exposeShellToQml(harness->engine());
    }
    ~BatchScanScreenTest() override {
        ServiceLocator::instance().get<ThemeCubit>()->setValue(ThemeMode::light);
        harness.reset();
        test::settle();
    }

    void collect(const QString& text, CodeSymbologies symbology = CodeSymbologies::QR_CODE) {
        container.clock->advance(1s);
        const auto record = test::waitFor(
            ServiceLocator::instance().get<CodeObjectMessageFactory>()->execute(text, symbology));
        test::waitFor(container.memory->save(record, true));
    }

    bool load() {
        const BatchScanScreenParams params{.onItemsChanged = [this] { ++changes; }, .onItemsSaved = [this] { ++saves; }};
        const bool loaded = harness->load(QUrl(QStringLiteral("qrc:/app/ui/scanner/BatchScanScreen.qml")),
                                          {{QStringLiteral("pageLocation"), QStringLiteral("/camera/batch-scan")},
                                           {QStringLiteral("pageExtra"), QVariant::fromValue(params)}});
        viewModel = harness->find<BatchScanScreenViewModel>(QStringLiteral("batchScanScreenViewModel"));
        return loaded && viewModel && test::waitUntil([&] {
                   return viewModel->bloc()->state().kind() == BatchScanScreenState::Kind::itemsLoaded;
               });
    }

    QQuickItem* item(const QString& name) const { return harness->find<QQuickItem>(name); }

    void screenshots(const QString& name) {
        const QString folder = QStringLiteral(TIVORA_BIN_DIR "/../screenshots");
        QDir().mkpath(folder);
        for (const auto mode : {ThemeMode::light, ThemeMode::dark}) {
            ServiceLocator::instance().get<ThemeCubit>()->setValue(mode);
            QTest::qWait(250);
            EXPECT_TRUE(harness->grabTo(folder + QStringLiteral("/%1_%2.png").arg(name, themeModeName(mode))));
        }
    }

    test::ScannerContainer container;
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
    EXPECT_EQ(viewModel->title(), QStringLiteral("Batch Scan (3)"));
    EXPECT_EQ(viewModel->items().size(), 3);
    EXPECT_TRUE(item(QStringLiteral("finishButton"))->isEnabled());
    EXPECT_FALSE(item(QStringLiteral("batchEmptyState"))->isVisible());
    ASSERT_TRUE(test::waitUntil([&] { return item(QStringLiteral("batchItem2")) != nullptr; }));
    EXPECT_EQ(viewModel->items().first().toMap().value(QStringLiteral("title")).toString(), QStringLiteral("Home"));
    EXPECT_EQ(changes, 0);
    screenshots(QStringLiteral("batch_scan_full"));

    const auto items = viewModel->bloc()->state().status().scanItems();
    for (const auto& view : items)
        viewModel->bloc()->add(BatchScanScreenRemoveItem{view->id()});
    ASSERT_TRUE(test::waitUntil([&] { return viewModel->empty(); }));
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(viewModel->title(), QStringLiteral("Batch Scan (0)"));
    EXPECT_FALSE(item(QStringLiteral("finishButton"))->isEnabled());
    EXPECT_TRUE(item(QStringLiteral("batchEmptyState"))->isVisible());
    screenshots(QStringLiteral("batch_scan_empty"));

    harness->click(item(QStringLiteral("batchEmptyScan")));
    EXPECT_TRUE(container.eventNames().contains(QStringLiteral("tap_scan_batch_empty_screen")));
}

TEST_F(BatchScanScreenTest, FinishLogsTheCountAndSavesAfterTheInterstitial) {
    collect(QStringLiteral("first"));
    collect(QStringLiteral("second"));
    ASSERT_TRUE(load()) << harness->errors().join('\n').toStdString();
    harness->click(item(QStringLiteral("finishButton")));
    ASSERT_TRUE(test::waitUntil([&] { return saves == 1; }));
    EXPECT_EQ(container.parametersOf(QStringLiteral("save_batch_scan")), (ValueMap{{"batch_scan_number", 2}}));
    EXPECT_EQ(container.stored().size(), 2);
}

}  // namespace
