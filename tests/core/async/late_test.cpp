/*
 * Tests Late<QString>, a value set later, with a notifier and an awaitable whenInitialized(). The
 * first setVal wakes waiters, and later sets only change the value.
 */
#include "core/async/late.h"
#include "support/wait_for.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(LateTest, SettingTheValueNotifiesListenersAndWakesThoseWaiting) {
    Late<QString> late;
    QSignalSpy initialized(&late.notifier(), &LateNotifier::initialized);
    QSignalSpy changed(&late.notifier(), &LateNotifier::valueChanged);
    EXPECT_FALSE(late.isInitialized());
    EXPECT_EQ(late.value(), std::nullopt);

    auto waiting = late.whenInitialized();
    EXPECT_FALSE(waiting.isReady());
    late.setVal(QStringLiteral("first"));
    EXPECT_EQ(test::waitFor(std::move(waiting)), QStringLiteral("first"));
    EXPECT_TRUE(late.isInitialized());

    late.setVal(QStringLiteral("second"));
    EXPECT_EQ(late.value(), QStringLiteral("second"));
    // Once a value is set, whenInitialized() is ready at once with the current value.
    EXPECT_EQ(test::waitFor(late.whenInitialized()), QStringLiteral("second"));
    // "initialized" fires on the first set only, while "valueChanged" fires on every set.
    EXPECT_EQ(initialized.size(), 1);
    EXPECT_EQ(changed.size(), 2);
}

}  // namespace
