/*
 * Tests the process-wide loading overlay's show count. Each show adds one, each hide removes one
 * but never below zero, and hideForced clears them all; the loader name stays until the count is
 * back at zero. during and duringProductLoad wrap a coroutine so that its count drops when it
 * ends, even by throwing. Gate lets a test end such a coroutine when it chooses.
 */
#include "resources/l10n/localizations.h"
#include "resources/l10n/s.h"
#include "support/wait_for.h"
#include "ui/widgets/common_loading_overlay.h"

#include <QCoro/QCoroSignal>

#include <gtest/gtest.h>

namespace {

// The loader record is process-wide: each test starts from no loader.
class CommonLoadingOverlayTest : public ::testing::Test {
protected:
    CommonLoadingOverlayTest() {
        test::waitFor(Localizations::instance().loadPreferred());
        // Clears whatever count an earlier test left, since the instance outlives each fixture.
        overlay.hideForced();
    }
    ~CommonLoadingOverlayTest() override { overlay.hideForced(); }

    CommonLoadingOverlay& overlay = CommonLoadingOverlay::instance();
};

// Completes when told to, or fails.
class Gate : public QObject {
    Q_OBJECT
public:
    // Suspends until opened is emitted; a true argument makes the task throw, anything else
    // returns value.
    QCoro::Task<int> wait(int value) {
        const bool failed = co_await qCoro(this, &Gate::opened);
        if (failed)
            throw std::runtime_error("lookup failed");
        co_return value;
    }

Q_SIGNALS:
    void opened(bool failed);
};

TEST_F(CommonLoadingOverlayTest, TheLoaderStaysUntilEveryShowWasHidden) {
    overlay.show();
    overlay.showProductLoad(QStringLiteral("4006381333931"));
    EXPECT_EQ(overlay.loader(), QStringLiteral("product"));
    // Both calls count, and the latest, typed one names the loader.
    EXPECT_EQ(overlay.count(), 2);
    overlay.hide();
    EXPECT_EQ(overlay.loader(), QStringLiteral("product"));
    overlay.hide();
    EXPECT_EQ(overlay.loader(), QString());

    overlay.showLotteryLoad();
    overlay.show();
    // hideForced ends both shows at once, whatever their number.
    overlay.hideForced();
    EXPECT_EQ(overlay.count(), 0);
    EXPECT_EQ(overlay.loader(), QString());
}

TEST_F(CommonLoadingOverlayTest, AnExtraHideCannotKeepTheNextLoaderUp) {
    overlay.show();
    overlay.hide();
    // The extra hide leaves the count at 0, not -1, so one hide still ends the next single show.
    overlay.hide();
    EXPECT_EQ(overlay.count(), 0);

    overlay.show();
    overlay.hide();
    EXPECT_EQ(overlay.loader(), QString());
}

TEST_F(CommonLoadingOverlayTest, OverlappingOperationsKeepTheLoaderUntilBothEndEvenWhenOneFails) {
    Gate first;
    Gate second;
    auto one = overlay.during(first.wait(1));
    auto two = overlay.duringProductLoad(second.wait(2), QStringLiteral("123"));
    // Each wrapped task counts from the moment it is wrapped, before it finishes.
    EXPECT_EQ(overlay.count(), 2);

    // The failing operation still gives back its count, and the product loader stays for the one
    // still running.
    Q_EMIT first.opened(true);
    EXPECT_THROW(test::waitFor(std::move(one)), std::runtime_error);
    EXPECT_EQ(overlay.loader(), QStringLiteral("product"));

    Q_EMIT second.opened(false);
    EXPECT_EQ(test::waitFor(std::move(two)), 2);
    EXPECT_EQ(overlay.loader(), QString());
}

TEST_F(CommonLoadingOverlayTest, TheProductTextShowsTheBarcodeEscapedInTheCatalogsMarkup) {
    overlay.showProductLoad(QStringLiteral("<i>12</i>&"));
    // The barcode is HTML-escaped before it goes into the catalog text, whose own bold markup is
    // kept.
    EXPECT_EQ(overlay.productText(), S::current()->searchingForBarcode(QStringLiteral("&lt;i&gt;12&lt;/i&gt;&amp;")));
    EXPECT_TRUE(overlay.productText().contains(QStringLiteral("<b>")));

    // With the second argument true, the batch text replaces the barcode text.
    overlay.showProductLoad(QStringLiteral("123"), true);
    EXPECT_EQ(overlay.productText(), S::current()->searchingForBatch());
}

}  // namespace

#include "common_loading_overlay_test.moc"
