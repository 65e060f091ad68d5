#include "ui/export/code_object_options_modal.h"

#include "application/export/export_companion.h"
#include "application/rating/rating_service.h"
#include "core/async/start_detached.h"
#include "core/di/service_locator.h"
#include "core/text/graphemes.h"
#include "resources/l10n/s.h"
#include "ui/export/code_object_options_modals.h"
#include "ui/export/export_failure_message.h"
#include "ui/widgets/toast_presenter.h"

#include <algorithm>

void CodeObjectOptionsModal::show(QPointer<QQuickItem> context, DeleteModalSource deleteSource,
                                  std::function<void(ShareFormats)> onShareFormat, QList<SelectionKey> keys,
                                  const QString& title, bool showDelete, Options options) {
    auto params = std::make_shared<const Params>(Params{std::move(context), deleteSource, std::move(onShareFormat),
                                                        std::move(keys), sheetTitle(title), showDelete,
                                                        std::move(options)});
    auto* modal = new CodeObjectOptionsModal(std::move(params));
    // Kept until its sheet is gone.
    modal->setParent(&CodeObjectOptionsModals::instance());
    CodeObjectOptionsModals::instance().present(modal);
}

QString CodeObjectOptionsModal::sheetTitle(const QString& title) {
    return Graphemes::replaceCluster(title, u"-", u"\u2043");
}

QString CodeObjectOptionsModal::deleteTitle() const {
    const auto s = S::current();
    return params_->deleteSource == DeleteModalSource::batch ? s->deleteCodesBatchScan()
                                                             : s->deleteCodePermanentlyFromHistory();
}

void CodeObjectOptionsModal::exportAs(int format) {
    const auto chosen = static_cast<ShareFormats>(format);
    if (params_->onShareFormat)
        params_->onShareFormat(chosen);
    startDetached(runExport(params_, chosen));
}

QCoro::Task<> CodeObjectOptionsModal::runExport(std::shared_ptr<const Params> params, ShareFormats format) {
    const bool inMemory = std::any_of(params->keys.cbegin(), params->keys.cend(), [](const SelectionKey& key) {
        return key.dataSource == CodeObjectDataSource::memory;
    });
    auto& locator = ServiceLocator::instance();
    const auto companion = locator.get<ExportCompanion>(inMemory ? QStringLiteral("inMemoryExportCompanion")
                                                                 : QStringLiteral("iOExportCompanion"));
    const std::optional<QString> name =
        inMemory ? std::optional<QString>(S::current()->batchScanTitle()) : std::nullopt;
    ShareOutcome outcome = ShareOutcome::dismissed;
    std::exception_ptr failure;
    try {
        switch (format) {
        case ShareFormats::image:
            outcome = co_await companion->exportImage(params->parentContext, params->keys);
            break;
        case ShareFormats::csv:
            outcome = co_await companion->exportCsv(params->parentContext, name, params->keys);
            break;
        case ShareFormats::text:
            outcome = co_await companion->exportTxt(params->parentContext, name, params->keys);
            break;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The user hears of it; the error log decides whether it is reported.
        if (params->parentContext)
            ToastPresenter::instance().showToast(exportFailureMessage(failure), false, true);
        std::rethrow_exception(failure);
    }
    if (!params->parentContext)
        co_return;
    // A sheet closed without sharing has nothing to report.
    const auto s = S::current();
    if (outcome == ShareOutcome::success)
        ToastPresenter::instance().showToast(format == ShareFormats::image ? s->feedbackToastShareDownload()
                                                                           : s->feedbackToastShareSuccess());
    if (!params->options.ratingMoment || !params->parentContext)
        co_return;
    const auto rating = locator.get<RatingService>();
    const bool due = co_await rating->shouldShow();
    if (due && params->parentContext)
        co_await rating->execute(true, *params->options.ratingMoment);
}

void CodeObjectOptionsModal::tapDelete() {
    if (params_->options.onTapDelete)
        params_->options.onTapDelete();
}

void CodeObjectOptionsModal::answerDelete(bool deleted) {
    if (params_->options.onDeleteResponse)
        params_->options.onDeleteResponse(deleted);
    if (!deleted)
        return;
    const auto s = S::current();
    ToastPresenter::instance().showToast(params_->deleteSource == DeleteModalSource::batch
                                             ? s->toastCodeDeletedBatchScan()
                                             : s->codeDeletedFromHistory());
}

void CodeObjectOptionsModal::closedWithoutAction() {
    if (params_->options.onNoAction)
        params_->options.onNoAction();
}
