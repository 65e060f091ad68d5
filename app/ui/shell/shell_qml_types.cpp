/*
 * Gathers the app's QML registrations in one call. It registers the shell's own types under
 * Tivora.Shell 1.0, then calls each feature area's registration function, then sets up the parts
 * that need the engine itself. It has to run before any QML that imports these modules is loaded.
 */
#include "ui/shell/shell_qml_types.h"

#include "ui/ads/ads_qml_types.h"
#include "ui/consent/consent_qml_types.h"
#include "ui/creation/creation_qml_types.h"
#include "ui/creation/fields/creation_fields_qml_types.h"
#include "ui/export/export_qml_types.h"
#include "ui/history/history_qml_types.h"
#include "ui/lottery/lottery_qml_types.h"
#include "ui/onboarding/onboarding_qml_types.h"
#include "ui/rating/rating_qml_types.h"
#include "ui/result/result_qml_types.h"
#include "ui/scanner/scanner_qml_types.h"
#include "ui/settings/settings_qml_types.h"
#include "ui/shell/app_router.h"
#include "ui/shell/image_providers.h"
#include "ui/shell/main_screen_contents.h"
#include "ui/shell/splash_screen_controller.h"
#include "ui/theme/theme_object.h"
#include "ui/widgets/widgets_qml_types.h"

#include <QQmlEngine>

void exposeShellToQml(QQmlEngine& engine) {
    // QML receives the process-wide router instance rather than creating one, so QML and C++
    // navigate through the same object.
    qmlRegisterSingletonInstance<AppRouter>("Tivora.Shell", 1, 0, "AppRouter", &AppRouter::instance());
    // Both view models can be created from QML through their parent-only constructors, which fall
    // back to the process-wide services and router.
    qmlRegisterType<MainScreenContents>("Tivora.Shell", 1, 0, "MainScreenContents");
    qmlRegisterType<SplashScreenController>("Tivora.Shell", 1, 0, "SplashScreenController");
    ThemeObject::exposeToQml();
    exposeWidgetsToQml();
    exposeAdsToQml();
    exposeConsentToQml();
    exposeCreationFieldsToQml();
    exposeCreationToQml();
    exposeExportToQml();
    exposeHistoryToQml();
    exposeScannerToQml();
    exposeLotteryToQml();
    exposeSettingsToQml();
    exposeRatingToQml();
    exposeOnboardingToQml();
    // These last two calls are the only ones given the engine.
    installImageProviders(engine);
    exposeResultToQml(engine);
}
