/*
 * A factory, so each request builds a new onboarding cubit. The locator is captured by reference,
 * so it must outlive this registration.
 */
#include "application/onboarding/onboarding_registrations.h"

#include "application/onboarding/onboarding_screen_cubit.h"
#include "application/shell/startup_router_service.h"
#include "core/di/service_locator.h"

void registerOnboarding(ServiceLocator& locator) {
    locator.registerFactory<OnboardingScreenCubit>(
        [&locator] { return std::make_shared<OnboardingScreenCubit>(locator.get<StartupRouterService>()); });
}
