/*
 * Advances the onboarding slides one page per call and hands over to the start-up router when they
 * end.
 */
#include "application/onboarding/onboarding_screen_cubit.h"

#include "application/shell/startup_router_service.h"

OnboardingScreenCubit::OnboardingScreenCubit(std::shared_ptr<StartupRouterService> startupRouter)
    : Cubit(OnboardingState{}), startupRouter_(std::move(startupRouter)) {}

void OnboardingScreenCubit::nextPage() {
    emit({state().page + 1});
}

void OnboardingScreenCubit::logFirstOnboardingSlideViewIfNeeded(const std::function<void()>& callback) {
    if (firstSlideLogged_)
        return;
    // Set before the callback runs, so a callback that calls back into this method does not run
    // twice.
    firstSlideLogged_ = true;
    callback();
}

QCoro::Task<FirstRoute> OnboardingScreenCubit::goToNextScreen() {
    return startupRouter_->execute(true);
}
