#pragma once

#include "fakes/fake_clock.h"

#include <QCoreApplication>

#include <chrono>

namespace test {

// Lets queued work run: a coroutine woken by a signal goes on at a later turn of the event loop,
// and may wake others in turn.
inline void settle() {
    for (int turn = 0; turn < 10; ++turn)
        QCoreApplication::processEvents();
}

// Moves the fake clock on and lets what it woke up run.
inline void advance(FakeClock& clock, std::chrono::milliseconds duration) {
    clock.advance(duration);
    settle();
}

}  // namespace test
