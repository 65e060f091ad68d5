#include "app_start.h"

#include "core/crashlytics/core_crashlytics.h"
#include "core/di/configure_dependencies.h"
#include "core/firebase/core_firebase.h"
#include "platform/files/app_folders.h"
#include "resources/l10n/localizations.h"
#include "ui/shell/shell_qml_types.h"
#include "ui/shell/tivora_root_state.h"

#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QThreadPool>

namespace {

Q_LOGGING_CATEGORY(lcApp, "tivora.app")

// A desktop window has no device orientation: the window keeps its portrait size instead.
void lockPortraitOrientation() {}

QCoro::Task<> showRootWidget(QQmlApplicationEngine& engine) {
    // Screens are built only once the device's locale is loaded.
    Localizations::exposeToQml();
    exposeShellToQml(engine);
    CoreCrashlytics::instance().watch(engine);
    auto* lifecycle = new TivoraRootState(&engine);
    co_await Localizations::instance().loadPreferred();
    engine.load(QUrl(QStringLiteral("qrc:/app/ui/shell/Tivora.qml")));
    const auto roots = engine.rootObjects();
    auto* window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
    if (!window)
        throw std::runtime_error("the root widget did not load");
    lifecycle->watchWindow(*window);
    // Broken when the render thread first emits it, so that frames queued before the main thread
    // runs the slot are not told as well.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [] { qCInfo(lcApp) << "window shown"; },
        Qt::SingleShotConnection);
}

}  // namespace

QCoro::Task<> startApp(QQmlApplicationEngine& engine) {
    AppFolders::restrict();
    co_await CoreFirebase::instance().init();
    co_await configureDependencies();
    // Temporary files outlive their run only when it was ended abruptly.
    QThreadPool::globalInstance()->start([] { AppFolders::removeLeftovers(); });
    lockPortraitOrientation();
    co_await showRootWidget(engine);
}
