/*
 * Checks the toast presenter's timing on a fake clock. Each toast lasts two seconds from when it
 * was shown, and a new toast replaces the current one with a timer of its own.
 */
#include "fakes/fake_clock.h"
#include "support/settle.h"
#include "ui/widgets/toast_presenter.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

class ToastPresenterTest : public ::testing::Test {
protected:
    ~ToastPresenterTest() override { toasts.dismiss(); }

    test::ScopedFakeClock clock;
    ToastPresenter& toasts = ToastPresenter::instance();
};

TEST_F(ToastPresenterTest, AToastGoesAfterItsDisplayTime) {
    toasts.showToast(QStringLiteral("Copied"), true, false);
    EXPECT_TRUE(toasts.shown());
    EXPECT_TRUE(toasts.hasAppBar());
    test::advance(*clock, 1999ms);
    EXPECT_TRUE(toasts.shown());
    // The toast is still shown at 1999 ms and goes at exactly 2000 ms.
    test::advance(*clock, 1ms);
    EXPECT_FALSE(toasts.shown());
}

TEST_F(ToastPresenterTest, ANewToastReplacesTheOldOneAndKeepsItsOwnTime) {
    toasts.showToast(QStringLiteral("First"));
    test::advance(*clock, 1500ms);
    toasts.showToast(QStringLiteral("Second"), false, true);
    EXPECT_EQ(toasts.message(), QStringLiteral("Second"));
    EXPECT_TRUE(toasts.error());

    // At 2100 ms after the first toast, a toast is still shown, so the first toast's timer did not
    // end it. It goes 2000 ms after the second toast was shown.
    test::advance(*clock, 600ms);
    EXPECT_TRUE(toasts.shown());
    test::advance(*clock, 1400ms);
    EXPECT_FALSE(toasts.shown());
}

}  // namespace
