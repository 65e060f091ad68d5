#pragma once

#include "platform/sharing/share_outcome.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class CodeObject;

using CodeObjectList = QList<std::shared_ptr<const CodeObject>>;

// Turns codes into files and hands them to the share sheet, anchored at the calling item. Each
// export completes once the sheet has closed and its files are deleted; when the item is gone
// before sharing, nothing is shared and the files are deleted all the same. An export answers how
// its sheet ended: dismissed when nothing was shared. `written`, when given, is called once the files
// are written, before the sheet opens.
class ExportService {
public:
    using Written = std::function<void()>;

    virtual ~ExportService() = default;

    virtual QCoro::Task<ShareOutcome> exportTxt(QPointer<QQuickItem> context, CodeObjectList codes,
                                                std::optional<QString> name, Written written = {}) = 0;
    virtual QCoro::Task<ShareOutcome> exportCsv(QPointer<QQuickItem> context, CodeObjectList codes,
                                                std::optional<QString> name, QStringList header,
                                                Written written = {}) = 0;
    virtual QCoro::Task<ShareOutcome> exportImage(QPointer<QQuickItem> context, CodeObjectList codes,
                                                  Written written = {}) = 0;
    virtual QCoro::Task<> shareUrlWithText(QPointer<QQuickItem> context, QString text, QString url) = 0;
    // Fills the file with the code's JPEG image.
    virtual QCoro::Task<> generateImageFile(std::shared_ptr<const CodeObject> code, QString file) = 0;
};
