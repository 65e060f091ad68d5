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

#include <cstdio>
#include <cstdlib>
#include <memory>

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

struct RunEnd {
    int status;
    // Whether picture decodes were left running as the app quit.
    bool decodesLeft;
};

RunEnd run(int argc, char** argv) {
    ReportingApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("tivora"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tivora"));
    QGuiApplication::setOrganizationName(QStringLiteral("tivora"));
    QGuiApplication::setApplicationVersion(QStringLiteral(TIVORA_VERSION));
    QLoggingCategory::setFilterRules(QStringLiteral("tivora.*.info=true"));
    // A flood on the push socket or a camera file rejected at every frame must not fill the log.
    auto repeatedWarnings = std::make_unique<RepeatedWarnings>();

    TerminationSignals terminationSignals;
    QQmlApplicationEngine engine;
    // Started from the event loop, so that a failure can end it.
    QTimer::singleShot(0, &application, [&engine] { auto starting = startOrExit(engine); });
    const int status = QGuiApplication::exec();
    if (PictureThreads::finish())
        return {status, false};
    // The decodes left running may still log as the app ends.
    RepeatedWarnings::keepToTheEnd(std::move(repeatedWarnings));
    return {status, true};
}

}  // namespace

extern "C" Q_DECL_EXPORT int tivora_run(int argc, char** argv) {
    const RunEnd end = run(argc, argv);
    if (end.decodesLeft) {
        // The stores are closed and the log written by now. The process's static objects (image
        // caches, failure sets, logging categories, the plugin loader) stay: the decodes left
        // running still use them.
        std::fflush(nullptr);
        std::_Exit(end.status);
    }
    return end.status;
}
