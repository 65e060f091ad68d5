#pragma once

#include <atomic>

// The turn of a large decode: one at a time, so that the memory of large decodes never adds up.
// A photo the user picked takes the next turn before the pictures shown that wait for it, and a
// picture no longer wanted (its image response called off) leaves its place in the queue. Locked
// through std::unique_lock; lock() throws CalledOff, without the turn, for a decode called off.
class LargeDecodeTurn {
public:
    enum class Precedence { shown, picked };
    // Thrown past the decode to the image response that was called off.
    struct CalledOff {};

    explicit LargeDecodeTurn(Precedence precedence) : precedence_(precedence) {}

    void lock();
    void unlock();

    // The flag that calls off the decodes this thread runs from now on, or none.
    static void watch(const std::atomic<bool>* calledOff);
    // Has the decodes waiting for their turn look at their flags again.
    static void wakeWaiting();

private:
    Precedence precedence_;
};
