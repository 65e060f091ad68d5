#pragma once

#include "domain/sharing/share_app_service.h"
#include "platform/sharing/share_sheet.h"

#include <memory>

// Shares through the device's share sheet. A failure of the sheet (a missing file, a rejected
// request) reaches the caller.
class DeviceShareAppService : public ShareAppService {
public:
    explicit DeviceShareAppService(std::shared_ptr<ShareSheet> sheet);

    std::optional<QRectF> getSharePositionOrigin(const QQuickItem* item) const override;
    QCoro::Task<> shareText(std::optional<QRectF> sharePositionOrigin, std::optional<QString> subject,
                            QString text) override;
    QCoro::Task<ShareOutcome> shareXFiles(QList<ShareableFile> files,
                                          std::optional<QRectF> sharePositionOrigin) override;

private:
    std::shared_ptr<ShareSheet> sheet_;
};
