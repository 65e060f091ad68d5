/*
 * Catches what escapes event delivery and passes it to one handler held in a function-local
 * static. Because it is static, setUncaughtHandler works without an app object.
 */
#include "core/crashlytics/reporting_application.h"

#include "core/lifetime/application_lifetime.h"

namespace {

ReportingApplication::UncaughtHandler& uncaughtHandler() {
    static ReportingApplication::UncaughtHandler handler;
    return handler;
}

}  // namespace

ReportingApplication::~ReportingApplication() {
    // The process-wide objects are ended before the handler is cleared.
    ApplicationLifetime::endAll();
    uncaughtHandler() = nullptr;
}

bool ReportingApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QGuiApplication::notify(receiver, event);
    } catch (...) {
        if (!uncaughtHandler())
            throw;
        uncaughtHandler()(std::current_exception());
        // The exception is not rethrown; the event is reported as unhandled.
        return false;
    }
}

void ReportingApplication::setUncaughtHandler(UncaughtHandler handler) {
    uncaughtHandler() = std::move(handler);
}
