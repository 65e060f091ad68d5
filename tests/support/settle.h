#pragma once

#include "fakes/fake_clock.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <chrono>

namespace test {

// Lets queued work run: a coroutine woken by a signal goes on at a later turn of the event loop,
// and may wake others in turn.
inline void settle() {
    for (int turn = 0; turn < 10; ++turn)
        QCoreApplication::processEvents();
}

// Lets work running on background workers finish and the coroutines awaiting it run to their end,
// so that none of them resumes after the objects it uses are gone.
inline void finishBackgroundWork() {
    for (int round = 0; round < 3; ++round) {
        QThreadPool::globalInstance()->waitForDone();
        settle();
    }
}

// Moves the fake clock on and lets what it woke up run.
inline void advance(FakeClock& clock, std::chrono::milliseconds duration) {
    clock.advance(duration);
    settle();
}

}  // namespace test
