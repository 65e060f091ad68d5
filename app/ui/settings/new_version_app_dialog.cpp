/*
 * Backs the new-version dialog. Dismiss closes the optional form once. Update checks the
 * connection in a detached coroutine, then either asks for the no-connection dialog or opens the
 * store page and logs any failure.
 */
#include "ui/settings/new_version_app_dialog.h"

#include "core/async/start_detached.h"
#include "core/config/service_configuration.h"
#include "core/di/service_locator.h"
#include "core/errors/stack_trace.h"
#include "domain/analytics/error_log_service.h"
#include "domain/connectivity/connectivity_checker_service.h"
#include "platform/links/link_opener.h"

#include <QPointer>
#include <QUrl>

#include <exception>

namespace {

// Takes the services by value, so the store page can still open after the dialog is gone; a URL
// the system cannot open is dropped without a log.
QCoro::Task<> open(std::shared_ptr<LinkOpener> links, std::shared_ptr<ErrorLogService> errorLog) {
    const QUrl page(ServiceConfiguration::instance().value(QStringLiteral("store_page_url")).trimmed());
    std::exception_ptr failure;
    try {
        const bool openable = co_await links->canOpen(page);
        if (openable)
            co_await links->open(page);
    } catch (...) {
        // The error is kept and logged after the handler, because co_await is not allowed inside a
        // catch block.
        failure = std::current_exception();
    }
    if (failure)
        co_await errorLog->logError(failure, StackTrace::current());
}

}  // namespace

NewVersionAppDialog::NewVersionAppDialog(bool isMandatory, QObject* parent)
    : QObject(parent),
      isMandatory_(isMandatory),
      connectivity_(ServiceLocator::instance().get<ConnectivityCheckerService>()),
      errorLog_(ServiceLocator::instance().get<ErrorLogService>()),
      links_(ServiceLocator::instance().get<LinkOpener>()) {}

void NewVersionAppDialog::dismiss() {
    // A mandatory form never closes, and a second dismiss does not emit closed again.
    if (isMandatory_ || closed_)
        return;
    closed_ = true;
    Q_EMIT closed();
}

void NewVersionAppDialog::update() {
    startDetached(checkThenOpen(this, connectivity_));
}

QCoro::Task<> NewVersionAppDialog::openStore() {
    return open(links_, errorLog_);
}

QCoro::Task<> NewVersionAppDialog::checkThenOpen(QPointer<NewVersionAppDialog> dialog,
                                                 std::shared_ptr<ConnectivityCheckerService> connectivity) {
    const bool online = co_await connectivity->hasConnection();
    // The dialog may be destroyed or dismissed while the check runs; in that case neither signal
    // nor store page follows.
    if (!dialog || dialog->closed_)
        co_return;
    if (!online) {
        Q_EMIT dialog->noConnectionRequested();
        co_return;
    }
    co_await dialog->openStore();
}
