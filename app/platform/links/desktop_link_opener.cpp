#include "platform/links/desktop_link_opener.h"

#include "platform/links/allowed_link_schemes.h"
#include "platform/process/missing_tool_notice.h"

#include <QDesktopServices>

DesktopLinkOpener::DesktopLinkOpener(std::shared_ptr<SchemeHandlerDirectory> handlers)
    : handlers_(std::move(handlers)) {}

QCoro::Task<bool> DesktopLinkOpener::canOpen(QUrl url) {
    if (!AllowedLinkSchemes::allows(url))
        co_return false;
    co_return co_await handlers_->hasHandler(url.scheme());
}

QCoro::Task<bool> DesktopLinkOpener::open(QUrl url) {
    if (!AllowedLinkSchemes::allows(url))
        co_return false;
    // Qt hands links to xdg-open on a desktop without a portal.
    MissingToolNotice::check(QStringLiteral("xdg-open"),
                             QStringLiteral("links may not open, as they are handed to it (it comes with xdg-utils)"));
    co_return QDesktopServices::openUrl(url);
}
