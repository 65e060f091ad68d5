/*
 * Tests that startDetached hands a task's exception to the ErrorLogService registered in the
 * ServiceLocator rather than to its caller. The task fails only after the fake clock passes its
 * delay.
 */
#include "core/async/start_detached.h"
#include "core/di/service_locator.h"
#include "fakes/fake_clock.h"
#include "fakes/recording_error_log.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

QCoro::Task<int> failAfter(test::FakeClock& clock) {
    co_await clock.delay(std::chrono::milliseconds(100));
    throw std::runtime_error("late failure");
}

TEST(StartDetachedTest, AFailureReachesTheErrorLogAndNotTheCaller) {
    auto& locator = ServiceLocator::instance();
    // The locator is global, so it is reset before and after the test to keep this logger from
    // leaking into other tests.
    locator.reset();
    auto log = std::make_shared<test::RecordingErrorLog>();
    locator.registerSingleton<ErrorLogService>(log);
    test::FakeClock clock;

    startDetached(failAfter(clock));
    // Nothing is logged before the 100 ms delay elapses.
    EXPECT_TRUE(log->errors.isEmpty());
    clock.advance(std::chrono::milliseconds(100));
    // Waits because the resumed task runs, and logs its failure, on a later turn of the event
    // loop.
    ASSERT_TRUE(test::waitUntil([&] { return !log->errors.isEmpty(); }));
    EXPECT_TRUE(log->errors.first().contains(QStringLiteral("late failure")));
    locator.reset();
}

}  // namespace
