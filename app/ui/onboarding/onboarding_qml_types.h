#pragma once

// Makes the onboarding's view model known to QML.
void exposeOnboardingToQml();
