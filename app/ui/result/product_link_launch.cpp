/*
 * Tries the mobile link and then the web link, skipping absent ones and ones the opener cannot
 * open, and stops at the first that opens.
 */
#include "ui/result/product_link_launch.h"

#include "domain/products/product_link_not_opened.h"
#include "platform/links/link_opener.h"
#include "ui/products/view_barcode.h"

#include <vector>

QCoro::Task<> openProductLink(std::shared_ptr<LinkOpener> links, std::shared_ptr<const ViewBarcode> view) {
    const std::vector<std::optional<QUrl>> candidates{view->mobileProductUrl(), view->productUrl()};
    for (const auto& link : candidates) {
        if (!link)
            continue;
        const bool launchable = co_await links->canOpen(*link);
        if (!launchable)
            continue;
        const bool opened = co_await links->open(*link);
        if (opened)
            co_return;
    }
    // Also reached when both links are absent. The error carries the subtitle and the web link.
    throw ProductLinkNotOpened(view->subtitle(), view->productUrl());
}
