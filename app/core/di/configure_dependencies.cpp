/*
 * Fills the dependency container by calling each feature's registration function on one locator.
 * initServiceLocator runs the calls strictly in sequence as a coroutine. It suspends only at
 * registerDevice, so every later registration runs after device registration has completed.
 * configureDependencies only awaits it.
 */
#include "core/di/configure_dependencies.h"

#include "application/history/history_registrations.h"
#include "application/lottery/lottery_screen_registrations.h"
#include "application/onboarding/onboarding_registrations.h"
#include "application/rating/rating_registrations.h"
#include "application/result/result_registrations.h"
#include "application/scanner/camera_screen_registrations.h"
#include "application/settings/settings_registrations.h"
#include "application/shell/shell_registrations.h"
#include "core/di/outside_service_registrations.h"
#include "infrastructure/actions/actions_registrations.h"
#include "infrastructure/ads/ads_registrations.h"
#include "infrastructure/analytics/analytics_registrations.h"
#include "infrastructure/backend/backend_registrations.h"
#include "infrastructure/config/config_registrations.h"
#include "infrastructure/connectivity/connectivity_registrations.h"
#include "infrastructure/consent/consent_registrations.h"
#include "infrastructure/creation/creation_registrations.h"
#include "infrastructure/device/device_registrations.h"
#include "infrastructure/export/export_registrations.h"
#include "infrastructure/lottery/lottery_registrations.h"
#include "infrastructure/notifications/notifications_registrations.h"
#include "infrastructure/parsing/parsing_registrations.h"
#include "infrastructure/permissions/permissions_registrations.h"
#include "infrastructure/preferences/preferences_registrations.h"
#include "infrastructure/products/products_registrations.h"
#include "infrastructure/scanner/scanner_registrations.h"
#include "infrastructure/settings/user_config_registrations.h"
#include "infrastructure/sharing/sharing_registrations.h"
#include "infrastructure/storage/storage_registrations.h"
#include "infrastructure/version/version_registrations.h"
#include "resources/l10n/l10n_registrations.h"
#include "ui/analytics/route_observer_registrations.h"
#include "ui/codes/view_factories_registrations.h"
#include "ui/creation/code_creation_registrations.h"
#include "ui/shell/navigation_registrations.h"
#include "ui/utilities/utilities_registrations.h"

// One call per feature, in this order: what a feature builds at once finds what it uses already
// registered, and the device information is awaited before the rest is registered.
QCoro::Task<> initServiceLocator(ServiceLocator& locator) {
    // An exception from any call stops the sequence and leaves every later feature unregistered.
    // The locator refuses a duplicate key, so each contract may be registered by one call only.
    registerParsing(locator);
    registerStorage(locator);
    registerNavigation(locator);
    registerRouteObservers(locator);
    // The only suspension point: the caller's task stays pending here until device registration
    // finishes.
    co_await registerDevice(locator);
    registerViewFactories(locator);
    registerShell(locator);
    registerSettings(locator);
    registerConnectivity(locator);
    registerAnalytics(locator);
    registerConfig(locator);
    registerScanner(locator);
    registerActions(locator);
    registerAds(locator);
    registerPreferences(locator);
    registerUserConfig(locator);
    registerPermissions(locator);
    registerVersion(locator);
    registerBackend(locator);
    registerConsent(locator);
    registerL10n(locator);
    // The outside-service adapters join here, after configuration, consent and localization and
    // before the features that follow.
    registerOutsideServices(locator);
    registerProducts(locator);
    registerLottery(locator);
    registerCreation(locator);
    registerSharing(locator);
    registerNotifications(locator);
    registerUtilities(locator);
    registerRating(locator);
    registerHistory(locator);
    registerExport(locator);
    // The screen registrations (camera, lottery, code creation, result, settings screens,
    // onboarding) come last, after all the service registrations.
    registerCameraScreen(locator);
    registerLotteryScreens(locator);
    registerCodeCreation(locator);
    registerResult(locator);
    registerSettingsScreens(locator);
    registerOnboarding(locator);
}

QCoro::Task<> configureDependencies(ServiceLocator& locator) {
    // Completes when the last registration has run. An exception from any registration reaches the
    // caller awaiting this task.
    co_await initServiceLocator(locator);
}
