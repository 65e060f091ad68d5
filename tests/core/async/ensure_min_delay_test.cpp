/*
 * Tests that ensureMinDelay makes a task last at least three seconds of fake-clock time while
 * keeping its outcome, whether that is a value or an exception. The helpers delay on
 * Clock::current(), which ScopedFakeClock replaces, so time only moves when the test advances it.
 */
#include "core/async/ensure_min_delay.h"
#include "fakes/fake_clock.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using std::chrono::milliseconds;

QCoro::Task<int> answerAfter(milliseconds duration, int answer) {
    co_await Clock::current().delay(duration);
    co_return answer;
}

QCoro::Task<int> failAfter(milliseconds duration) {
    co_await Clock::current().delay(duration);
    throw std::runtime_error("lookup failed");
}

// Moves the fake clock a second at a time until the task is done; the seconds it took.
template <class Task>
int secondsUntilDone(test::FakeClock& clock, Task& task) {
    int seconds = 0;
    // The ten-second cap ends the loop for a task that never finishes; the result is then 10.
    while (!task.isReady() && seconds < 10) {
        clock.advance(milliseconds(1000));
        ++seconds;
        // Lets coroutines resumed by the clock step run before readiness is checked again.
        QCoreApplication::processEvents();
    }
    return seconds;
}

TEST(EnsureMinDelayTest, OperationsLastAtLeastThreeSecondsAndKeepTheirOutcome) {
    test::ScopedFakeClock clock;

    auto quick = ensureMinDelay(answerAfter(milliseconds(1000), 7));
    // A 1 s operation is padded to 3 s.
    EXPECT_EQ(secondsUntilDone(*clock, quick), 3);
    EXPECT_EQ(test::waitFor(std::move(quick)), 7);

    auto slow = ensureMinDelay(answerAfter(milliseconds(4000), 8));
    // A 4 s operation already exceeds the minimum and is not padded further.
    EXPECT_EQ(secondsUntilDone(*clock, slow), 4);
    EXPECT_EQ(test::waitFor(std::move(slow)), 8);

    auto failing = ensureMinDelay(failAfter(milliseconds(1000)));
    // A failure also waits out the three seconds before it is rethrown.
    EXPECT_EQ(secondsUntilDone(*clock, failing), 3);
    EXPECT_THROW(test::waitFor(std::move(failing)), std::runtime_error);
}

}  // namespace
