/*
 * S::current() is wrapped in a lambda, so the locator calls it, not the registration.
 */
#include "resources/l10n/l10n_registrations.h"

#include "core/di/service_locator.h"
#include "resources/l10n/s.h"

void registerL10n(ServiceLocator& locator) {
    locator.registerFactory<S>([] { return S::current(); });
}
