#pragma once

#include "application/shell/first_route.h"
#include "application/state/cubit.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

class StartupRouterService;

struct OnboardingState {
    int page = 0;

    bool operator==(const OnboardingState&) const = default;
};

// The slides' page, and where the app goes after them.
class OnboardingScreenCubit : public Cubit<OnboardingState> {
public:
    explicit OnboardingScreenCubit(std::shared_ptr<StartupRouterService> startupRouter);

    void nextPage();
    // Runs the callback the first time only.
    void logFirstOnboardingSlideViewIfNeeded(const std::function<void()>& callback);
    // The start-up router's next page, now that the slides were seen.
    QCoro::Task<FirstRoute> goToNextScreen();

private:
    std::shared_ptr<StartupRouterService> startupRouter_;
    bool firstSlideLogged_ = false;
};
