/*
 * Registers the settings state holders: the theme cubit as a lazy singleton, and the settings
 * screen, its view companion and the contact screen as factories. The factories draw their
 * services from the locator each time they run, not at registration.
 */
#include "application/settings/settings_registrations.h"

#include "application/help/contact_screen_cubit.h"
#include "application/rating/rating_service.h"
#include "application/settings/settings_screen_cubit.h"
#include "application/settings/settings_screen_view_companion.h"
#include "application/settings/theme_cubit.h"
#include "core/attribution/core_appsflyer_attribution.h"
#include "core/di/service_locator.h"
#include "domain/analytics/error_log_service.h"
#include "domain/config/app_config_service.h"
#include "domain/preferences/anonymous_installation_id.h"
#include "domain/preferences/local_storage_service.h"
#include "domain/sharing/share_app_service.h"

namespace {

// Gets the invite link from the attribution singleton. It is passed to the companion as a plain
// function, so a link is requested only when the companion calls it.
QCoro::Task<QString> attributionInviteLink() {
    return CoreAppsflyerAttribution::instance().shareApp();
}

}  // namespace

void registerSettings(ServiceLocator& locator) {
    locator.registerLazySingleton<ThemeCubit>([] { return std::make_shared<ThemeCubit>(); });
}

void registerSettingsScreens(ServiceLocator& locator) {
    // These lambdas capture the locator by reference, so the locator must outlive every later
    // request for these objects.
    locator.registerFactory<SettingsScreenCubit>(
        [&locator] { return std::make_shared<SettingsScreenCubit>(locator.get<LocalStorageService>()); });
    locator.registerFactory<SettingsScreenViewCompanion>([&locator] {
        return std::make_shared<SettingsScreenViewCompanion>(locator.get<AppConfigService>(), locator.get<RatingService>(),
                                                             locator.get<ShareAppService>(),
                                                             locator.get<ErrorLogService>(), attributionInviteLink);
    });
    locator.registerFactory<ContactScreenCubit>(
        [&locator] { return std::make_shared<ContactScreenCubit>(locator.get<AnonymousInstallationId>()); });
}
