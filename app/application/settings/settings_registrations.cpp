#include "application/settings/settings_registrations.h"

#include "application/settings/theme_cubit.h"
#include "core/di/service_locator.h"

void registerSettings(ServiceLocator& locator) {
    locator.registerLazySingleton<ThemeCubit>([] { return std::make_shared<ThemeCubit>(); });
}
