#pragma once

#include <QtGlobal>

#include <atomic>

// The memory a decode is counted to build, reserved before its reader runs from one budget that
// every decode under way shares: however many threads decode, their memory never adds up past it.
// A decode that does not fit waits for room, in the order they came; a photo the user picked goes
// before the pictures shown that wait, which take none of the room it waits for. A picture no
// longer wanted (its image response called off) leaves its place in the queue.
class DecodeReservation {
public:
    // What the decodes under way may take together: a photo picked at its budget, alone.
    static constexpr qint64 sharedBytes = 320 * 1024 * 1024;

    enum class Precedence { shown, picked };
    // Thrown past the decode to the image response that was called off.
    struct CalledOff {};

    explicit DecodeReservation(Precedence precedence) : precedence_(precedence) {}
    // Gives the room back.
    ~DecodeReservation();
    DecodeReservation(const DecodeReservation&) = delete;
    DecodeReservation& operator=(const DecodeReservation&) = delete;

    // Waits for room for `bytes` and holds it until this goes; once. A decode counted at more than
    // sharedBytes waits for all of it. Throws CalledOff, without the room, for a decode called off.
    void reserve(qint64 bytes);

    // The flag that calls off the decodes this thread runs from now on, or none.
    static void watch(const std::atomic<bool>* calledOff);
    // Has the decodes waiting for room look at their flags again.
    static void wakeWaiting();

    // The bytes the decodes under way hold, and how many decodes wait for room.
    static qint64 reservedBytes();
    static int waiting();

private:
    Precedence precedence_;
    qint64 bytes_ = 0;
};
