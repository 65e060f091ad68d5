#include "pictures/large_decode_turn.h"

#include <condition_variable>
#include <mutex>

namespace {

struct LargeTurns {
    std::mutex mutex;
    std::condition_variable changed;
    bool taken = false;
    int pickedWaiting = 0;
};

LargeTurns& largeTurns() {
    static LargeTurns shared;
    return shared;
}

thread_local const std::atomic<bool>* watchedCallOff = nullptr;

bool decodeCalledOff() {
    return watchedCallOff && watchedCallOff->load();
}

}  // namespace

void LargeDecodeTurn::lock() {
    LargeTurns& all = largeTurns();
    std::unique_lock guard(all.mutex);
    const bool picked = precedence_ == Precedence::picked;
    if (picked)
        ++all.pickedWaiting;
    all.changed.wait(guard, [&] { return decodeCalledOff() || (!all.taken && (picked || all.pickedWaiting == 0)); });
    if (picked)
        --all.pickedWaiting;
    if (decodeCalledOff()) {
        // A pick that gave up its place may have held back the others.
        all.changed.notify_all();
        throw CalledOff();
    }
    all.taken = true;
}

void LargeDecodeTurn::unlock() {
    LargeTurns& all = largeTurns();
    {
        const std::lock_guard guard(all.mutex);
        all.taken = false;
    }
    all.changed.notify_all();
}

void LargeDecodeTurn::watch(const std::atomic<bool>* calledOff) {
    watchedCallOff = calledOff;
}

void LargeDecodeTurn::wakeWaiting() {
    LargeTurns& all = largeTurns();
    {
        // Under the lock, so that a decode about to wait cannot miss the call.
        const std::lock_guard guard(all.mutex);
    }
    all.changed.notify_all();
}
