/*
 * Records the creation's instance or failure, marks it settled, then signals those waiting.
 */
#include "core/di/async_readiness.h"

void AsyncReadiness::succeed(std::shared_ptr<void> instance) {
    instance_ = std::move(instance);
    settled_ = true;
    Q_EMIT settled();
}

void AsyncReadiness::fail(std::exception_ptr failure) {
    failure_ = std::move(failure);
    settled_ = true;
    Q_EMIT settled();
}
