/*
 * Runs a two-dimensional record's action as a coroutine, with the loading overlay shown around it
 * when the record asks for one. Each of the action's callbacks asks the record for a reaction and
 * passes it to present, which turns it into a toast, a dialogRequested signal or a settings
 * dialog. The callbacks capture the view and a guarded pointer, so reactions that arrive after the
 * runner is destroyed are dropped. An exception from the action is held until the overlay is
 * hidden, then logged.
 */
#include "ui/result/code_action_runner.h"

#include "core/errors/stack_trace.h"
#include "domain/analytics/error_log_service.h"
#include "ui/codes/view_bidimensional_code.h"
#include "ui/widgets/common_loading_overlay.h"
#include "ui/widgets/screen_dialogs.h"
#include "ui/widgets/toast_presenter.h"

#include <QPointer>

#include <exception>

CodeActionRunner::CodeActionRunner(std::shared_ptr<ErrorLogService> errorLog, QObject* parent)
    : QObject(parent), errorLog_(std::move(errorLog)) {}

QCoro::Task<> CodeActionRunner::run(std::shared_ptr<const ViewBidimensionalCode> view) {
    // The guard is checked after the await and inside each callback, because the runner may be
    // destroyed while the action is still running.
    QPointer<CodeActionRunner> self(this);
    const bool spinner = view->launchHasLoadingSpinner();
    if (spinner)
        CommonLoadingOverlay::instance().show();
    const auto react = [self](const CodeActionReaction& reaction) {
        if (self)
            self->present(reaction);
    };
    // Named here rather than made inside the awaited call: the callbacks outlive this frame.
    CodeActionErrorCallback onError = [view, react](std::optional<int> code) {
        react(view->codeActionErrorCallback(code));
    };
    CodeActionPermissionDeniedCallback onDenied = [view, react] { react(view->codeActionPermissionDeniedCallback()); };
    CodeActionSuccessCallback onSuccess = [view, react] { react(view->codeActionSuccessCallback()); };
    std::exception_ptr failure;
    try {
        QCoro::Task<> started = view->action(std::move(onError), std::move(onDenied), std::move(onSuccess));
        co_await std::move(started);
    } catch (...) {
        // The exception is stored rather than logged here because C++ does not allow co_await
        // inside a catch handler.
        failure = std::current_exception();
    }
    if (spinner && self)
        CommonLoadingOverlay::instance().hide();
    if (failure)
        co_await errorLog_->logError(failure, StackTrace::current());
}

void CodeActionRunner::present(const CodeActionReaction& reaction) {
    // Each listed kind returns at once; a value outside these five ends the switch with nothing
    // shown.
    switch (reaction.kind()) {
    case CodeActionReaction::Kind::none:
        return;
    case CodeActionReaction::Kind::toast:
        ToastPresenter::instance().showToast(reaction.text(), true, reaction.isErrorToast());
        return;
    case CodeActionReaction::Kind::alertDialog:
        Q_EMIT dialogRequested(reaction.text(), reaction.buttonLabel(), reaction.barrierDismissible());
        return;
    case CodeActionReaction::Kind::calendarSettingsDialog:
        ScreenDialogs::instance().show(QStringLiteral("calendarSettings"));
        return;
    case CodeActionReaction::Kind::contactsSettingsDialog:
        ScreenDialogs::instance().show(QStringLiteral("contactsSettings"));
        return;
    }
}
