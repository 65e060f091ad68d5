#pragma once

#include "application/history/selection_key.h"
#include "domain/export/share_formats.h"
#include "domain/rating/rating_moment.h"
#include "platform/sharing/share_outcome.h"
#include "ui/export/delete_modal_source.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include <functional>
#include <memory>
#include <optional>

class ExportCompanion;

// What the caller of the options sheet is told, and whether an export may lead to the review prompt.
struct CodeObjectOptionsModalOptions {
    std::function<void(bool deleted)> onDeleteResponse = nullptr;
    std::function<void()> onNoAction = nullptr;
    std::function<void()> onTapDelete = nullptr;
    std::optional<RatingMoment> ratingMoment = std::nullopt;
};

// The sheet through which codes are exported as images, CSV or text, or deleted after a
// confirmation. The sheet exports and shows the feedback itself; deleting is left to the caller,
// which is told the answer, and which tells of a delete from History once it is done. `show` hands
// the sheet to the window's host and returns at once.
class CodeObjectOptionsModal : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool showDelete READ showDelete CONSTANT)
    Q_PROPERTY(QString deleteTitle READ deleteTitle CONSTANT)

public:
    using Options = CodeObjectOptionsModalOptions;

    static void show(QPointer<QQuickItem> context, DeleteModalSource deleteSource,
                     std::function<void(ShareFormats)> onShareFormat, QList<SelectionKey> keys, const QString& title,
                     bool showDelete, Options options = {});

    // Every hyphen-minus becomes the hyphen bullet.
    static QString sheetTitle(const QString& title);

    QString title() const { return params_->title; }
    bool showDelete() const { return params_->showDelete; }
    QString deleteTitle() const;

    // 0 image, 1 CSV, 2 text: tells the caller, then exports and shows the toast when the files
    // were shared, or an error toast that names why the export failed.
    Q_INVOKABLE void exportAs(int format);
    Q_INVOKABLE void tapDelete();
    // The answer of the delete dialog's buttons; a tap outside the dialog calls nothing.
    Q_INVOKABLE void answerDelete(bool deleted);
    Q_INVOKABLE void closedWithoutAction();
    // The sheet is gone: so is this.
    Q_INVOKABLE void dismiss() { deleteLater(); }

private:
    struct Params {
        QPointer<QQuickItem> parentContext;
        DeleteModalSource deleteSource;
        std::function<void(ShareFormats)> onShareFormat;
        QList<SelectionKey> keys;
        QString title;
        bool showDelete;
        Options options;
    };

    explicit CodeObjectOptionsModal(std::shared_ptr<const Params> params) : params_(std::move(params)) {}
    static QCoro::Task<> runExport(std::shared_ptr<const Params> params, ShareFormats format);
    static QCoro::Task<ShareOutcome> startExport(ExportCompanion& companion, const Params& params, ShareFormats format,
                                                 const std::optional<QString>& name,
                                                 const std::function<void()>& written);

    std::shared_ptr<const Params> params_;
};
