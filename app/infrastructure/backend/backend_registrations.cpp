/*
 * Registers the function service as a factory over both transports and the configuration, the REST
 * service as a factory, and one Firebase service built at registration with the time limit and
 * shared by every request.
 */
#include "infrastructure/backend/backend_registrations.h"

#include "core/auth/core_firebase_auth.h"
#include "core/di/service_locator.h"
#include "infrastructure/backend/firebase_functions_service.h"
#include "infrastructure/backend/rest_functions_service.h"
#include "infrastructure/backend/transport_functions_service.h"

void registerBackend(ServiceLocator& locator, std::chrono::milliseconds callableTimeLimit) {
    // These factories capture the locator by reference, so it must outlive every later request.
    locator.registerFactory<FunctionService>([&locator] {
        return std::make_shared<TransportFunctionsService>(locator.get<FirebaseFunctionsService>(),
                                                           locator.get<RestFunctionsService>(),
                                                           locator.get<AppConfigService>());
    });
    locator.registerFactory<RestFunctionsService>([&locator] {
        return std::make_shared<RestFunctionsService>(locator.get<AppConfigService>(), CoreFirebaseAuth::instance());
    });
    locator.registerSingleton<FirebaseFunctionsService>(
        std::make_shared<FirebaseFunctionsService>(CoreFirebaseAuth::instance(), callableTimeLimit));
}
