/*
 * Checks the Cubit and Bloc state holders with a counter. A Cubit drops any state equal to the
 * current one and everything after close(). A Bloc handles queued events one at a time in order. A
 * handler that throws is logged through the ErrorLogService found in the ServiceLocator, and the
 * next event still runs.
 */
#include "application/state/bloc.h"
#include "core/di/service_locator.h"
#include "fakes/fake_clock.h"
#include "fakes/recording_error_log.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

#include <variant>

namespace {

struct CounterState {
    int value = 0;
    bool operator==(const CounterState&) const = default;
};

class CounterCubit : public Cubit<CounterState> {
public:
    CounterCubit() : Cubit(CounterState{}) {}
    void set(int value) { emit(CounterState{value}); }
};

struct Add {
    int amount;
    // A zero wait makes the handler finish without touching the clock.
    std::chrono::milliseconds wait{0};
};
struct Fail {};
using CounterEvent = std::variant<Add, Fail>;

class CounterBloc : public Bloc<CounterEvent, CounterState> {
public:
    explicit CounterBloc(Clock& clock) : Bloc(CounterState{}), clock_(clock) {}
    QList<int> started;

protected:
    // Fail throws before any state change; Add records its amount, may wait on the clock, then
    // emits.
    QCoro::Task<> onEvent(CounterEvent event) override {
        if (std::holds_alternative<Fail>(event))
            throw std::runtime_error("handler failed");
        const Add add = std::get<Add>(event);
        started.append(add.amount);
        if (add.wait.count() > 0)
            co_await clock_.delay(add.wait);
        // state() is read after the wait, so each event adds to the previous result: 1 then 10
        // gives 1, then 11.
        emit(CounterState{state().value + add.amount});
    }

private:
    Clock& clock_;
};

// set(0) equals the initial state, so no signal is sent.
TEST(CubitTest, EqualStatesAreNotEmittedAndNothingAfterClose) {
    CounterCubit cubit;
    int changes = 0;
    QObject::connect(&cubit, &StateHolder::stateChanged, [&changes] { ++changes; });
    cubit.set(0);
    EXPECT_EQ(changes, 0);
    cubit.set(2);
    cubit.set(2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(cubit.state().value, 2);
    cubit.close();
    cubit.set(3);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(cubit.state().value, 2);
}

TEST(BlocTest, HandlesOneEventAtATimeInOrder) {
    test::FakeClock clock;
    CounterBloc bloc(clock);
    QList<int> seen;
    QObject::connect(&bloc, &StateHolder::stateChanged, [&] { seen.append(bloc.state().value); });

    bloc.add(Add{1, std::chrono::milliseconds(800)});
    bloc.add(Add{10});
    // The second event waits for the first handler, which waits for the clock.
    EXPECT_EQ(bloc.started, QList<int>{1});
    EXPECT_TRUE(seen.isEmpty());
    clock.advance(std::chrono::milliseconds(800));
    // isIdle() turns true only once the queue is drained and no handler is running.
    ASSERT_TRUE(test::waitUntil([&] { return bloc.isIdle(); }));
    EXPECT_EQ(bloc.started, (QList<int>{1, 10}));
    EXPECT_EQ(seen, (QList<int>{1, 11}));
}

TEST(BlocTest, AFailingHandlerIsLoggedAndTheNextEventRuns) {
    auto& locator = ServiceLocator::instance();
    // The locator is reset on entry and at the end, so the recording log does not leak into other
    // tests.
    locator.reset();
    auto log = std::make_shared<test::RecordingErrorLog>();
    locator.registerSingleton<ErrorLogService>(log);

    test::FakeClock clock;
    CounterBloc bloc(clock);
    bloc.add(Fail{});
    bloc.add(Add{5});
    ASSERT_TRUE(test::waitUntil([&] { return bloc.isIdle(); }));
    EXPECT_EQ(bloc.state().value, 5);
    ASSERT_EQ(log->errors.size(), 1);
    EXPECT_TRUE(log->errors.first().contains(QStringLiteral("handler failed")));
    locator.reset();
}

}  // namespace
