#include "infrastructure/storage/removed_record_leftovers.h"

#include "core/async/start_detached.h"

#include <utility>

QCoro::Task<> RemovedRecordLeftovers::dropAfter(QList<Uuid> removed) {
    // Dropping what is already gone does nothing: an identifier found twice costs no check.
    removed.append(std::exchange(left_, {}));
    if (removed.isEmpty())
        co_return;
    try {
        // Made before it is awaited: GCC 12 destroys a function argument inside a co_await expression twice.
        auto dropping = drop_(removed);
        co_await std::move(dropping);
    } catch (...) {
        left_.append(std::move(removed));
        reportUnhandledFailure(std::current_exception());
    }
}
