/*
 * Runs the options sheet for selected codes. show packs its arguments into a shared, immutable
 * Params and hands a new modal to CodeObjectOptionsModals, whose QML host displays it. The sheet
 * then calls exportAs, the delete slots or closedWithoutAction, and finally dismiss, which deletes
 * the modal. Exports run as detached coroutines that hold their own Params pointer, so they can
 * finish after the modal is gone. An export picks the in-memory or IO companion, keeps a loading
 * overlay up until the files are written, then shows a toast and may offer the rating prompt.
 */
#include "ui/export/code_object_options_modal.h"

#include "application/export/export_companion.h"
#include "application/rating/rating_service.h"
#include "core/async/start_detached.h"
#include "core/di/service_locator.h"
#include "core/text/graphemes.h"
#include "resources/l10n/s.h"
#include "ui/export/code_object_options_modals.h"
#include "ui/export/export_failure_message.h"
#include "ui/widgets/common_loading_overlay.h"
#include "ui/widgets/toast_presenter.h"

#include <algorithm>
#include <utility>

void CodeObjectOptionsModal::show(QPointer<QQuickItem> context, DeleteModalSource deleteSource,
                                  std::function<void(ShareFormats)> onShareFormat, QList<SelectionKey> keys,
                                  const QString& title, bool showDelete, Options options) {
    // Params is shared so that runExport keeps it alive after dismiss deletes this object.
    auto params = std::make_shared<const Params>(Params{std::move(context), deleteSource, std::move(onShareFormat),
                                                        std::move(keys), sheetTitle(title), showDelete,
                                                        std::move(options)});
    auto* modal = new CodeObjectOptionsModal(std::move(params));
    // Kept until its sheet is gone.
    modal->setParent(&CodeObjectOptionsModals::instance());
    // present only emits a signal; the host connected to that signal takes the modal.
    CodeObjectOptionsModals::instance().present(modal);
}

QString CodeObjectOptionsModal::sheetTitle(const QString& title) {
    return Graphemes::replaceCluster(title, u"-", u"\u2043");
}

QString CodeObjectOptionsModal::deleteTitle() const {
    const auto s = S::current();
    // Batch deletes get the batch-scan wording; any other source gets the permanent-from-history
    // wording.
    return params_->deleteSource == DeleteModalSource::batch ? s->deleteCodesBatchScan()
                                                             : s->deleteCodePermanentlyFromHistory();
}

void CodeObjectOptionsModal::exportAs(int format) {
    // The caller is told of the choice before the export starts, so it hears of it even if the
    // export later fails.
    const auto chosen = static_cast<ShareFormats>(format);
    if (params_->onShareFormat)
        params_->onShareFormat(chosen);
    // runExport receives the shared Params and not this, which lets it outlive the sheet.
    startDetached(runExport(params_, chosen));
}

QCoro::Task<ShareOutcome> CodeObjectOptionsModal::startExport(ExportCompanion& companion, const Params& params,
                                                              ShareFormats format, const std::optional<QString>& name,
                                                              const std::function<void()>& written) {
    // Text and any value not listed fall out of the switch to exportTxt.
    switch (format) {
    case ShareFormats::image:
        // Images take no file name; CSV and text receive the batch-scan name when exporting from
        // memory.
        return companion.exportImage(params.parentContext, params.keys, written);
    case ShareFormats::csv:
        return companion.exportCsv(params.parentContext, name, params.keys, written);
    case ShareFormats::text:
        break;
    }
    return companion.exportTxt(params.parentContext, name, params.keys, written);
}

QCoro::Task<> CodeObjectOptionsModal::runExport(std::shared_ptr<const Params> params, ShareFormats format) {
    // One in-memory key is enough to route the whole selection through the in-memory companion.
    const bool inMemory = std::any_of(params->keys.cbegin(), params->keys.cend(), [](const SelectionKey& key) {
        return key.dataSource == CodeObjectDataSource::memory;
    });
    auto& locator = ServiceLocator::instance();
    const auto companion = locator.get<ExportCompanion>(inMemory ? QStringLiteral("inMemoryExportCompanion")
                                                                 : QStringLiteral("iOExportCompanion"));
    // Only in-memory exports are named, with the batch-scan title; stored records pass nullopt.
    const std::optional<QString> name =
        inMemory ? std::optional<QString>(S::current()->batchScanTitle()) : std::nullopt;
    ShareOutcome outcome = ShareOutcome::dismissed;
    std::exception_ptr failure;
    // The loader covers the reading and writing of many codes, and goes before the share sheet opens.
    auto loaderUp = std::make_shared<bool>(true);
    const auto hideLoader = [loaderUp] {
        if (std::exchange(*loaderUp, false))
            CommonLoadingOverlay::instance().hide();
    };
    CommonLoadingOverlay::instance().show();
    try {
        // Made before it is awaited: GCC 12 destroys a function argument inside a co_await expression twice.
        auto exporting = startExport(*companion, *params, format, name, hideLoader);
        outcome = co_await std::move(exporting);
    } catch (...) {
        // The exception is held rather than handled here, so hideLoader below runs on both paths
        // before any toast is shown.
        failure = std::current_exception();
    }
    hideLoader();
    if (failure) {
        // The user hears of it; the error log decides whether it is reported.
        if (params->parentContext)
            ToastPresenter::instance().showToast(exportFailureMessage(failure), false, true);
        // Rethrown after the toast, so the failure still leaves the detached task.
        std::rethrow_exception(failure);
    }
    // A null QPointer means the screen's item was destroyed, so no toast or rating prompt is
    // shown.
    if (!params->parentContext)
        co_return;
    // A sheet closed without sharing has nothing to report.
    const auto s = S::current();
    // Image exports get the download wording; CSV and text get the share wording.
    if (outcome == ShareOutcome::success)
        ToastPresenter::instance().showToast(format == ShareFormats::image ? s->feedbackToastShareDownload()
                                                                           : s->feedbackToastShareSuccess());
    if (!params->options.ratingMoment || !params->parentContext)
        co_return;
    const auto rating = locator.get<RatingService>();
    const bool due = co_await rating->shouldShow();
    // parentContext is checked again because the screen may close while shouldShow is awaited.
    if (due && params->parentContext)
        co_await rating->execute(true, *params->options.ratingMoment);
}

void CodeObjectOptionsModal::tapDelete() {
    if (params_->options.onTapDelete)
        params_->options.onTapDelete();
}

// The caller's callback runs before the batch toast is shown.
void CodeObjectOptionsModal::answerDelete(bool deleted) {
    if (params_->options.onDeleteResponse)
        params_->options.onDeleteResponse(deleted);
    // History tells of its delete itself, once its stores have answered.
    if (deleted && params_->deleteSource == DeleteModalSource::batch)
        ToastPresenter::instance().showToast(S::current()->toastCodeDeletedBatchScan());
}

void CodeObjectOptionsModal::closedWithoutAction() {
    if (params_->options.onNoAction)
        params_->options.onNoAction();
}
