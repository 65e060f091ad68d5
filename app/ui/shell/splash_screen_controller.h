#pragma once

#include "application/shell/first_route.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <optional>

class AppRouter;
class NewVersionAppDialog;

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
    // The splash shows the new-version dialog until it closes.
    void updateDialogRequested(NewVersionAppDialog* dialog);

private:
    QCoro::Task<> initializeApp();
    // Completes when the dialog has closed; at once when no splash shows it.
    QCoro::Task<> showUpdateModal(bool isMandatory);
    void completeIfDone();

    AppRouter& router_;
    std::optional<FirstRoute> work_;
    bool workDone_ = false;
    bool animationDone_ = false;
    bool completed_ = false;
};
