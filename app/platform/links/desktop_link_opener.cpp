#include "platform/links/desktop_link_opener.h"

#include "platform/links/allowed_link_schemes.h"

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
    co_return QDesktopServices::openUrl(url);
}
