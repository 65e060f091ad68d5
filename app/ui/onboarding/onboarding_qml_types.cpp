/*
 * Registers OnboardingScreenModel with QML as "Tivora.Onboarding" 1.0.
 */
#include "ui/onboarding/onboarding_qml_types.h"

#include "ui/onboarding/onboarding_screen_model.h"

#include <QQmlEngine>

void exposeOnboardingToQml() {
    qmlRegisterType<OnboardingScreenModel>("Tivora.Onboarding", 1, 0, "OnboardingScreenModel");
}
