#include "platform/links/desktop_link_opener.h"

#include "core/async/run_in_background.h"
#include "platform/links/allowed_link_schemes.h"
#include "platform/links/xdg_open_browsers.h"
#include "platform/process/missing_tool_notice.h"

#include <QDesktopServices>
#include <QStandardPaths>

DesktopLinkOpener::DesktopLinkOpener(std::shared_ptr<SchemeHandlerDirectory> handlers)
    : handlers_(std::move(handlers)) {}

QCoro::Task<bool> DesktopLinkOpener::canOpen(QUrl url) {
    if (!AllowedLinkSchemes::allows(url))
        co_return false;
    const QString scheme = url.scheme().toLower();
    const bool handled = co_await handlers_->hasHandler(scheme);
    if (handled)
        co_return true;
    // With no app set for a web link, xdg-open hands it to a browser it finds.
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        co_return false;
    const QString browserVariable = qEnvironmentVariable("BROWSER");
    const bool hasDisplay = !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    // The PATH's folders are searched for each browser: off the window's thread.
    auto searching = runInBackground([browserVariable, hasDisplay] {
        return !QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()
               && XdgOpenBrowsers::anyInstalled(browserVariable, hasDisplay);
    });
    co_return co_await std::move(searching);
}

QCoro::Task<bool> DesktopLinkOpener::open(QUrl url) {
    if (!AllowedLinkSchemes::allows(url))
        co_return false;
    // Qt hands links to xdg-open on a desktop without a portal.
    MissingToolNotice::check(QStringLiteral("xdg-open"),
                             QStringLiteral("links may not open, as they are handed to it (it comes with xdg-utils)"));
    co_return QDesktopServices::openUrl(url);
}
