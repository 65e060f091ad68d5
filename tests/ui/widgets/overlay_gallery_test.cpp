/*
 * Drives the shared loading overlay and toast presenter from C++ and checks what the QML widgets
 * bound to them show, saving screenshots of each state. The overlay counts nested shows, so it
 * stays up until there have been as many hides as shows, and hideForced takes it down at once.
 * Toasts sit under the host's top inset and go after their time on the fake clock.
 */
#include "fakes/fake_clock.h"
#include "support/settle.h"
#include "ui/widgets/common_loading_overlay.h"
#include "ui/widgets/toast_presenter.h"
#include "widget_gallery.h"

namespace {

using namespace std::chrono_literals;

class OverlayGalleryTest : public test::WidgetGallery {
protected:
    // Both are process-wide singletons, so each test leaves them hidden for the next one.
    ~OverlayGalleryTest() override {
        overlay.hideForced();
        toasts.dismiss();
    }

    CommonLoadingOverlay& overlay = CommonLoadingOverlay::instance();
    ToastPresenter& toasts = ToastPresenter::instance();
};

TEST_F(OverlayGalleryTest, TheLoaderCoversThePageUntilTheLastHide) {
    ASSERT_TRUE(show(R"(
        property int taps: 0
        CommonButton { objectName: "below"; x: 16; y: 16; width: 358; label: "Scan"; onClicked: page.taps++ }
        CommonLoadingOverlay {})"));
    QQuickItem* loader = item("loadingOverlay");
    EXPECT_FALSE(loader->isVisible());

    overlay.show();
    overlay.show();
    EXPECT_TRUE(loader->isVisible());
    EXPECT_EQ(item("genericLoader")->width(), 86 + 80);
    // The click lands on the overlay, not on the button, and taps stays 0, so the loader blocks
    // input to the page beneath it.
    harness.click(item("below"));
    EXPECT_EQ(pageProperty("taps").toInt(), 0);
    saveScreenshots(QStringLiteral("common_loading_overlay"));
    overlay.hide();
    // Two shows need two hides. The third hide is one too many, and a later show and hide must
    // still leave the loader hidden.
    EXPECT_TRUE(loader->isVisible());
    overlay.hide();
    overlay.hide();
    EXPECT_FALSE(loader->isVisible());
    overlay.show();
    overlay.hide();
    EXPECT_FALSE(loader->isVisible());

    overlay.showProductLoad(QStringLiteral("4006381333931"));
    EXPECT_EQ(item("productLoader")->width(), 280);
    EXPECT_EQ(item("productLoaderText")->property("textFormat").toInt(), Qt::RichText);
    saveScreenshots(QStringLiteral("common_loading_overlay_product"));
    overlay.showLotteryLoad();
    // Showing the lottery load replaces the product loader rather than stacking on top of it.
    EXPECT_FALSE(item("productLoader")->isVisible());
    EXPECT_EQ(item("lotteryLoader")->height(), 74);
    overlay.hideForced();
    EXPECT_FALSE(loader->isVisible());
}

TEST_F(OverlayGalleryTest, AToastSitsBelowTheInsetAndFadesAfterItsTime) {
    test::ScopedFakeClock clock;
    ASSERT_TRUE(show("CommonToastHost { objectName: \"host\"; topInset: 47 }"));
    QQuickItem* toast = item("toast");
    EXPECT_FALSE(toast->isVisible());

    toasts.showToast(QStringLiteral("Code copied to clipboard"), true);
    ASSERT_TRUE(test::waitUntil([&] { return toast->opacity() == 1.0; }));
    // With the second argument true, the toast sits at 107. Without it, as the check at 110 shows,
    // it sits at the inset plus 16, which is 63.
    EXPECT_EQ(toast->y(), 107);
    EXPECT_EQ(toast->x(), 16);
    EXPECT_EQ(toast->width(), 390 - 32);
    EXPECT_EQ(toast->height(), 56);
    saveScreenshots(QStringLiteral("common_toast"));

    toasts.showToast(QStringLiteral("The code could not be read"), false, true);
    EXPECT_EQ(item("toastMessage")->property("text").toString(), QStringLiteral("The code could not be read"));
    EXPECT_EQ(toast->y(), 47 + 16);
    saveScreenshots(QStringLiteral("common_toast_error"));

    // On the fake clock, two seconds after the second toast was shown, the toast fades and hides.
    test::advance(*clock, 2000ms);
    EXPECT_TRUE(test::waitUntil([&] { return !toast->isVisible(); }));
}

}  // namespace
