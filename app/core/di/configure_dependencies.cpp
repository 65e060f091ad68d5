#include "core/di/configure_dependencies.h"

#include "core/di/unowned.h"
#include "core/firebase/core_firebase.h"

QCoro::Task<> initServiceLocator(ServiceLocator& locator) {
    // Outside-service adapters: factories that answer the process-wide instance.
    locator.registerFactory<CoreFirebase>([] { return unowned(CoreFirebase::instance()); });
    co_return;
}

QCoro::Task<> configureDependencies(ServiceLocator& locator) {
    co_await initServiceLocator(locator);
}
