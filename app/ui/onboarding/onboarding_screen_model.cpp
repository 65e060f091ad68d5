/*
 * Bridges the onboarding carousel to its cubit and to analytics. The page lives in the cubit,
 * whose stateChanged is relayed as pageChanged, while the slides are rebuilt from localized
 * strings each time they are read. The view calls built() once, pageShown() as pages appear, and
 * next() or leave(). Every analytics event carries the same layout value. leave() logs completion,
 * then asks the cubit for the next route without waiting.
 */
#include "ui/onboarding/onboarding_screen_model.h"

#include "application/onboarding/onboarding_screen_cubit.h"
#include "core/async/start_detached.h"
#include "core/di/service_locator.h"
#include "domain/analytics/analytics_service.h"
#include "resources/l10n/s.h"
#include "ui/shell/app_router.h"

#include <QPointer>

namespace {

// The layout value sent with every onboarding event.
const QString layout = QStringLiteral("native_resources");

// The shared pointer keeps the cubit alive through the wait. The QPointer turns null if the model
// is destroyed meanwhile, and then no navigation happens.
QCoro::Task<> goOn(std::shared_ptr<OnboardingScreenCubit> cubit, QPointer<OnboardingScreenModel> model) {
    const FirstRoute next = co_await cubit->goToNextScreen();
    if (model)
        AppRouter::instance().go(next.route, next.extra);
}

}  // namespace

OnboardingScreenModel::OnboardingScreenModel(QObject* parent)
    : QObject(parent),
      cubit_(ServiceLocator::instance().get<OnboardingScreenCubit>()),
      analytics_(ServiceLocator::instance().get<AnalyticsService>()) {
    connect(cubit_.get(), &StateHolder::stateChanged, this, &OnboardingScreenModel::pageChanged);
}

int OnboardingScreenModel::page() const {
    return cubit_->state().page;
}

QVariantList OnboardingScreenModel::slides() const {
    const auto s = S::current();
    auto slide = [](const QString& title, const QString& subtitle, int number) {
        return QVariantMap{{QStringLiteral("title"), title},
                           {QStringLiteral("subtitle"), subtitle},
                           {QStringLiteral("image"),
                            QStringLiteral("qrc:/assets/images/onboarding_slides_%1.png").arg(number)}};
    };
    return {slide(s->onboardingPricingSlide1Title(), s->onboardingPricingSlide1Subtitle(), 1),
            slide(s->onboardingPricingSlide2Title(), s->onboardingPricingSlide2Subtitle(), 2),
            slide(s->onboardingPricingSlide3Title(), s->onboardingPricingSlide3Subtitle(), 3)};
}

bool OnboardingScreenModel::lastPage() const {
    // With three slides, page 2 and any page beyond it count as last.
    return page() >= slides().size() - 1;
}

void OnboardingScreenModel::built() {
    // Whether to log is the cubit's choice; the callback logs the view as slide 1.
    cubit_->logFirstOnboardingSlideViewIfNeeded([this] { logSlide(1); });
}

void OnboardingScreenModel::next() {
    cubit_->nextPage();
}

void OnboardingScreenModel::pageShown(int shown) {
    // Slide numbers start at one, and page 0 is left to built(). For example, page 2 is logged as
    // slide 3.
    if (shown > 0)
        logSlide(shown + 1);
}

void OnboardingScreenModel::leave() {
    startDetached(analytics_->logEvent(QStringLiteral("complete_onboarding"),
                                       ValueMap{{QStringLiteral("onboarding_layout"), layout}}));
    // this becomes a QPointer that clears if the model is destroyed before the route arrives.
    startDetached(goOn(cubit_, this));
}

void OnboardingScreenModel::logSlide(int number) {
    startDetached(analytics_->logEvent(
        QStringLiteral("view_onboarding_slides"),
        ValueMap{{QStringLiteral("onboarding_slide_number"), number}, {QStringLiteral("onboarding_layout"), layout}}));
}
