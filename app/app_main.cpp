#include "app_start.h"
#include "core/crashlytics/reporting_application.h"
#include "core/errors/error_description.h"
#include "core/logging/repeated_warnings.h"
#include "platform/shell/termination_signals.h"
#include "pictures/picture_threads.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QTimer>

namespace {

Q_LOGGING_CATEGORY(lcMain, "tivora.main")

// A failure before the root widget is shown ends the start, as an uncaught error would.
QCoro::Task<> startOrExit(QQmlApplicationEngine& engine) {
    try {
        co_await startApp(engine);
    } catch (...) {
        qCCritical(lcMain) << "start failed:" << describeError(std::current_exception());
        QCoreApplication::exit(1);
    }
}

}  // namespace

extern "C" Q_DECL_EXPORT int tivora_run(int argc, char** argv) {
    ReportingApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("tivora"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tivora"));
    QGuiApplication::setOrganizationName(QStringLiteral("tivora"));
    QGuiApplication::setApplicationVersion(QStringLiteral(TIVORA_VERSION));
    QLoggingCategory::setFilterRules(QStringLiteral("tivora.*.info=true"));
    // A flood on the push socket or a camera file rejected at every frame must not fill the log.
    RepeatedWarnings repeatedWarnings;

    TerminationSignals terminationSignals;
    QQmlApplicationEngine engine;
    // Started from the event loop, so that a failure can end it.
    QTimer::singleShot(0, &application, [&engine] { auto starting = startOrExit(engine); });
    const int status = QGuiApplication::exec();
    PictureThreads::finish();
    return status;
}
