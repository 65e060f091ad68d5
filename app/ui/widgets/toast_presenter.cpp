/*
 * Shows one toast at a time. showToast sets the fields and starts a detached timer tagged with a
 * new generation. When its delay ends, the timer dismisses only if no later toast or dismiss has
 * raised the generation since.
 */
#include "ui/widgets/toast_presenter.h"

#include "core/async/start_detached.h"
#include "core/lifetime/application_lifetime.h"
#include "core/time/clock.h"

ToastPresenter& ToastPresenter::instance() {
    static ToastPresenter& presenter = ApplicationLifetime::keep(new ToastPresenter);
    return presenter;
}

void ToastPresenter::showToast(const QString& message, bool hasAppBar, bool isErrorToast) {
    message_ = message;
    hasAppBar_ = hasAppBar;
    error_ = isErrorToast;
    shown_ = true;
    Q_EMIT changed();
    startDetached(hideAfterDisplayTime(++generation_));
}

void ToastPresenter::dismiss() {
    // Raised even when nothing is shown, so any timer still pending finds itself stale.
    ++generation_;
    if (!shown_)
        return;
    shown_ = false;
    Q_EMIT changed();
}

QCoro::Task<> ToastPresenter::hideAfterDisplayTime(int generation) {
    co_await Clock::current().delay(displayTime);
    if (generation == generation_)
        dismiss();
}
