#include "infrastructure/sharing/device_share_app_service.h"

#include <QQuickItem>

DeviceShareAppService::DeviceShareAppService(std::shared_ptr<ShareSheet> sheet) : sheet_(std::move(sheet)) {}

std::optional<QRectF> DeviceShareAppService::getSharePositionOrigin(const QQuickItem* item) const {
    if (!item || !item->window())
        return std::nullopt;
    return QRectF(item->mapToGlobal(QPointF(0, 0)), item->size());
}

QCoro::Task<> DeviceShareAppService::shareText(std::optional<QRectF> sharePositionOrigin,
                                               std::optional<QString> subject, QString text) {
    co_await sheet_->present(ShareRequest{.text = std::move(text),
                                          .subject = std::move(subject),
                                          .files = {},
                                          .anchor = sharePositionOrigin});
}

QCoro::Task<ShareOutcome> DeviceShareAppService::shareXFiles(QList<ShareableFile> files,
                                                             std::optional<QRectF> sharePositionOrigin) {
    QStringList paths;
    for (const ShareableFile& file : files)
        paths << file.path;
    co_return co_await sheet_->present(ShareRequest{.text = std::nullopt,
                                                    .subject = std::nullopt,
                                                    .files = paths,
                                                    .anchor = sharePositionOrigin});
}
