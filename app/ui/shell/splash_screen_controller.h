#pragma once

#include "application/shell/first_route.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <optional>

class AppRouter;

// The splash's work: while its animation plays, the start-up runs; when both are done the push
// redirection is wired and the app goes to the first route. Whatever fails on the way is logged
// and the app still leaves the splash.
class SplashScreenController : public QObject {
    Q_OBJECT
    Q_PROPERTY(int animationDuration READ animationDuration CONSTANT)

public:
    explicit SplashScreenController(QObject* parent = nullptr);
    SplashScreenController(AppRouter& router, QObject* parent = nullptr);

    // The splash animation's length, the same for every splash of the run.
    static void setAnimationDuration(int milliseconds);
    int animationDuration() const;

    // Logs the splash view and starts the work.
    Q_INVOKABLE void start();
    // The animation has stopped.
    Q_INVOKABLE void animationStopped();

Q_SIGNALS:
    void finished();

private:
    QCoro::Task<> initializeApp();
    void completeIfDone();

    AppRouter& router_;
    std::optional<FirstRoute> work_;
    bool workDone_ = false;
    bool animationDone_ = false;
    bool completed_ = false;
};
