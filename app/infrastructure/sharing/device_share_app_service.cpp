/*
 * Turns share calls into ShareRequest values for the share sheet. Text shares discard the sheet's
 * outcome, while file shares return it to the caller.
 */
#include "infrastructure/sharing/device_share_app_service.h"

#include <QQuickItem>

DeviceShareAppService::DeviceShareAppService(std::shared_ptr<ShareSheet> sheet) : sheet_(std::move(sheet)) {}

std::optional<QRectF> DeviceShareAppService::getSharePositionOrigin(const QQuickItem* item) const {
    // A null item, or one not yet placed in a window, gets no anchor.
    if (!item || !item->window())
        return std::nullopt;
    // The anchor is the item's own rectangle, with its top-left corner mapped to global screen
    // coordinates.
    return QRectF(item->mapToGlobal(QPointF(0, 0)), item->size());
}

// The requests are built before they are awaited: the compiler destroys a braced temporary
// inside a co_await expression twice.
QCoro::Task<> DeviceShareAppService::shareText(std::optional<QRectF> sharePositionOrigin,
                                               std::optional<QString> subject, QString text) {
    ShareRequest request;
    request.text = std::move(text);
    request.subject = std::move(subject);
    request.anchor = sharePositionOrigin;
    co_await sheet_->present(std::move(request));
}

QCoro::Task<ShareOutcome> DeviceShareAppService::shareXFiles(QList<ShareableFile> files,
                                                             std::optional<QRectF> sharePositionOrigin) {
    ShareRequest request;
    // Only each file's path is passed on to the sheet.
    for (const ShareableFile& file : files)
        request.files << file.path;
    request.anchor = sharePositionOrigin;
    co_return co_await sheet_->present(std::move(request));
}
