#include "core/di/configure_dependencies.h"

#include "core/di/unowned.h"
#include "core/firebase/core_firebase.h"
#include "resources/l10n/s.h"

QCoro::Task<> initServiceLocator(ServiceLocator& locator) {
    // The messages of the locale loaded last: looked up only once the first locale is loaded.
    locator.registerFactory<S>([] { return S::current(); });
    // Outside-service adapters: factories that answer the process-wide instance.
    locator.registerFactory<CoreFirebase>([] { return unowned(CoreFirebase::instance()); });
    co_return;
}

QCoro::Task<> configureDependencies(ServiceLocator& locator) {
    co_await initServiceLocator(locator);
}
