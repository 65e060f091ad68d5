#pragma once

#include "platform/links/link_opener.h"
#include "platform/links/scheme_handler_directory.h"
#include "platform/links/xdg_scheme_handler_directory.h"

#include <memory>

// Opens allowed links through the desktop's URL handling; refused links never reach it.
class DesktopLinkOpener : public LinkOpener {
public:
    explicit DesktopLinkOpener(
        std::shared_ptr<SchemeHandlerDirectory> handlers = std::make_shared<XdgSchemeHandlerDirectory>());

    QCoro::Task<bool> canOpen(QUrl url) override;
    QCoro::Task<bool> open(QUrl url) override;

private:
    std::shared_ptr<SchemeHandlerDirectory> handlers_;
};
