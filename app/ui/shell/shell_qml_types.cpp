#include "ui/shell/shell_qml_types.h"

#include "ui/products/available_at_amazon_image_provider.h"
#include "ui/shell/app_router.h"
#include "ui/shell/main_screen_contents.h"
#include "ui/shell/splash_screen_controller.h"
#include "ui/shell/svg_icon_provider.h"
#include "ui/theme/theme_object.h"

#include <QQmlEngine>

void exposeShellToQml(QQmlEngine& engine) {
    qmlRegisterSingletonInstance<AppRouter>("Tivora.Shell", 1, 0, "AppRouter", &AppRouter::instance());
    qmlRegisterType<MainScreenContents>("Tivora.Shell", 1, 0, "MainScreenContents");
    qmlRegisterType<SplashScreenController>("Tivora.Shell", 1, 0, "SplashScreenController");
    ThemeObject::exposeToQml();
    if (!engine.imageProvider(QStringLiteral("icon")))
        engine.addImageProvider(QStringLiteral("icon"), new SvgIconProvider);
    AvailableAtAmazonImageProvider::install(engine);
}
