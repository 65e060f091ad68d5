/*
 * Opens links for screens and tells the user when that fails. launchUrlSafely first checks the
 * connection, then asks the link opener whether the URL can be opened before opening it; a thrown
 * exception is sent to the error log. launchConfiguredUrl refuses a URL whose configuration key
 * has no value before handing on to launchUrlSafely. Dialogs and toasts appear only while the
 * context object still exists.
 */
#include "ui/utilities/safe_url_launcher.h"

#include "core/config/service_configuration.h"
#include "core/di/service_locator.h"
#include "core/errors/stack_trace.h"
#include "domain/analytics/error_log_service.h"
#include "domain/connectivity/connectivity_checker_service.h"
#include "platform/links/link_opener.h"
#include "platform/links/unopened_link_log.h"
#include "resources/l10n/s.h"
#include "ui/widgets/screen_dialogs.h"
#include "ui/widgets/toast_presenter.h"

#include <QLoggingCategory>

#include <exception>

namespace {

Q_LOGGING_CATEGORY(lcLinks, "tivora.links")

}  // namespace

// The context is a QPointer, so a screen destroyed during any of the awaits gets no dialog; a null
// context never gets one.
QCoro::Task<bool> SafeUrlLauncher::launchUrlSafely(QUrl url, QPointer<QObject> context) {
    ServiceLocator& locator = ServiceLocator::instance();
    const auto connectivity = locator.get<ConnectivityCheckerService>();
    const auto errorLog = locator.get<ErrorLogService>();
    const bool connected = co_await connectivity->hasConnection();
    if (!connected) {
        if (context)
            ScreenDialogs::instance().show(QStringLiteral("noConnection"));
        co_return false;
    }
    // The exception is kept and logged after the handler, since a catch block cannot contain
    // co_await.
    std::exception_ptr failure;
    try {
        // The desktop's opener hands any link to xdg-open, which starts whether or not an app
        // takes it: asked first, a link with no app gets the dialog instead of nothing.
        const auto opener = locator.get<LinkOpener>();
        const bool openable = co_await opener->canOpen(url);
        bool opened = false;
        if (openable)
            opened = co_await opener->open(url);
        else
            UnopenedLinkLog::note(url.scheme() + QStringLiteral(": links"));
        if (!opened && context)
            ScreenDialogs::instance().show(QStringLiteral("linkUnavailable"));
        co_return opened;
    } catch (...) {
        failure = std::current_exception();
    }
    co_await errorLog->logError(failure, StackTrace::current());
    if (context)
        ScreenDialogs::instance().show(QStringLiteral("linkUnavailable"));
    co_return false;
}

QCoro::Task<bool> SafeUrlLauncher::launchConfiguredUrl(QString key, QUrl url, QPointer<QObject> context) {
    // A value of only whitespace counts as not configured; only the key's value is checked, not
    // the URL itself.
    if (ServiceConfiguration::instance().value(key).trimmed().isEmpty()) {
        qCWarning(lcLinks).noquote() << QStringLiteral("\"%1\" is not configured: nothing to open for %2")
                                            .arg(key, url.toString());
        if (context)
            ToastPresenter::instance().showToast(S::current()->somethingWrongHappened(), false, true);
        co_return false;
    }
    co_return co_await launchUrlSafely(std::move(url), std::move(context));
}
