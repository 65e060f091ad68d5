#include "pictures/decode_reservation.h"

#include <algorithm>
#include <condition_variable>
#include <list>
#include <mutex>

namespace {

struct SharedMemory {
    std::mutex mutex;
    std::condition_variable changed;
    qint64 reserved = 0;
    // The decodes waiting for room: the picks first, each kind in the order it came. Only the first
    // takes room, so that a large decode is not passed without end by smaller ones.
    std::list<const DecodeReservation*> queue;
};

SharedMemory& sharedMemory() {
    static SharedMemory shared;
    return shared;
}

thread_local const std::atomic<bool>* watchedCallOff = nullptr;

bool decodeCalledOff() {
    return watchedCallOff && watchedCallOff->load();
}

}  // namespace

DecodeReservation::~DecodeReservation() {
    if (bytes_ == 0)
        return;
    SharedMemory& all = sharedMemory();
    {
        const std::lock_guard guard(all.mutex);
        all.reserved -= bytes_;
    }
    all.changed.notify_all();
}

void DecodeReservation::reserve(qint64 bytes) {
    const qint64 wanted = std::clamp<qint64>(bytes, 0, sharedBytes);
    SharedMemory& all = sharedMemory();
    std::unique_lock guard(all.mutex);
    const auto place = precedence_ == Precedence::picked
                           ? std::find_if(all.queue.begin(), all.queue.end(),
                                          [](const DecodeReservation* waiting) {
                                              return waiting->precedence_ == Precedence::shown;
                                          })
                           : all.queue.end();
    const auto mine = all.queue.insert(place, this);
    all.changed.wait(guard, [&] {
        return decodeCalledOff() || (mine == all.queue.begin() && all.reserved + wanted <= sharedBytes);
    });
    all.queue.erase(mine);
    // The next in the queue may fit beside this one, or, where this one leaves, in its room.
    all.changed.notify_all();
    if (decodeCalledOff())
        throw CalledOff();
    all.reserved += wanted;
    bytes_ = wanted;
}

void DecodeReservation::watch(const std::atomic<bool>* calledOff) {
    watchedCallOff = calledOff;
}

void DecodeReservation::wakeWaiting() {
    SharedMemory& all = sharedMemory();
    {
        // Under the lock, so that a decode about to wait cannot miss the call.
        const std::lock_guard guard(all.mutex);
    }
    all.changed.notify_all();
}

qint64 DecodeReservation::reservedBytes() {
    SharedMemory& all = sharedMemory();
    const std::lock_guard guard(all.mutex);
    return all.reserved;
}

int DecodeReservation::waiting() {
    SharedMemory& all = sharedMemory();
    const std::lock_guard guard(all.mutex);
    return int(all.queue.size());
}
