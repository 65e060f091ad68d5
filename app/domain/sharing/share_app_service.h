#pragma once

#include "domain/sharing/shareable_file.h"
#include "platform/sharing/share_outcome.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

class QQuickItem;

// The one door to the share sheet: shares a text or files, anchored at a screen rectangle.
class ShareAppService {
public:
    virtual ~ShareAppService() = default;

    // The item's rectangle in global screen coordinates; none when the item is not on screen.
    virtual std::optional<QRectF> getSharePositionOrigin(const QQuickItem* item) const = 0;
    // Completes when the sheet has closed.
    virtual QCoro::Task<> shareText(std::optional<QRectF> sharePositionOrigin, std::optional<QString> subject,
                                    QString text) = 0;
    virtual QCoro::Task<ShareOutcome> shareXFiles(QList<ShareableFile> files,
                                                  std::optional<QRectF> sharePositionOrigin) = 0;
};
