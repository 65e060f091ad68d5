/*
 * Implements the non-template parts of the container: resolving an entry for a plain lookup by its
 * kind, starting an asynchronous singleton's creation, and waiting for its outcome. Asynchronous
 * outcomes pass through an AsyncReadiness that the entry and the running task share. runCreation
 * fills it with the instance or the caught exception.
 */
#include "core/di/service_locator.h"

#include "core/lifetime/application_lifetime.h"

namespace {

// Runs one asynchronous creation to its end and records the outcome.
QCoro::Task<> runCreation(std::shared_ptr<AsyncReadiness> readiness, QCoro::Task<std::shared_ptr<void>> creation) {
    try {
        // Any exception from the creation task becomes the recorded failure, so it is rethrown at
        // each later lookup instead of escaping the detached task.
        readiness->succeed(co_await std::move(creation));
    } catch (...) {
        readiness->fail(std::current_exception());
    }
}

}  // namespace

ServiceLocator& ServiceLocator::instance() {
    static ServiceLocator& locator = ApplicationLifetime::keep(new ServiceLocator);
    return locator;
}

std::shared_ptr<void> ServiceLocator::resolve(Entry& entry, const std::string& description) {
    switch (entry.kind) {
    case Kind::factory:
        // Calls the producer every time, so two lookups give two instances.
        return entry.producer();
    case Kind::lazySingleton:
        // A null result is stored as well, so the producer runs again at the next lookup.
        if (!entry.instance)
            entry.instance = entry.producer();
        return entry.instance;
    case Kind::singleton:
        return entry.instance;
    case Kind::singletonAsync:
        // A plain lookup never waits; before settlement it throws.
        if (!entry.readiness->isSettled())
            throw ServiceLocatorError(description + " is not ready yet: use the asynchronous lookup");
        if (entry.readiness->failure())
            std::rethrow_exception(entry.readiness->failure());
        return entry.readiness->instance();
    case Kind::factoryParam:
        throw ServiceLocatorError(description + " needs a parameter: use the parameterised lookup");
    case Kind::factoryAsync:
        throw ServiceLocatorError(description + " is created asynchronously: use the asynchronous lookup");
    }
    // Reached only with a Kind value outside the enum.
    throw ServiceLocatorError(description + " has an unknown registration kind");
}

void ServiceLocator::create(std::shared_ptr<AsyncReadiness> readiness, QCoro::Task<std::shared_ptr<void>> creation) {
    // The task runs on after this handle is dropped and records its outcome in `readiness`.
    auto running = runCreation(std::move(readiness), std::move(creation));
}

QCoro::Task<> ServiceLocator::settled(std::shared_ptr<AsyncReadiness> readiness) {
    // Checked first because the signal fires once; awaiting it after settlement would never
    // resume.
    if (!readiness->isSettled())
        co_await qCoro(readiness.get(), &AsyncReadiness::settled);
    if (readiness->failure())
        std::rethrow_exception(readiness->failure());
}
