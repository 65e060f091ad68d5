#pragma once

#include <QGuiApplication>

#include <exception>
#include <functional>

// The app object. An exception escaping an event handler goes to the uncaught-error handler,
// when one is set, and the event loop goes on; without one it is thrown on as before.
class ReportingApplication : public QGuiApplication {
public:
    using UncaughtHandler = std::function<void(std::exception_ptr)>;

    ReportingApplication(int& argc, char** argv) : QGuiApplication(argc, argv) {}
    // Ends the process-wide objects while the application still stands.
    ~ReportingApplication() override;

    bool notify(QObject* receiver, QEvent* event) override;

    static void setUncaughtHandler(UncaughtHandler handler);
};
