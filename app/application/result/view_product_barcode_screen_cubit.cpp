/*
 * Holds the product result: the shown ViewBarcode plus the two survey flags copied from the
 * embedded ResultSurveyCompanion, which emitWith combines on every emit. Survey changes re-emit
 * the current view, and close or destruction closes the companion so its pending timers do
 * nothing. refreshProduct works on local copies of its collaborators and a shared refresh counter,
 * so it can finish after the cubit is gone; it emits only if the cubit still exists.
 */
#include "application/result/view_product_barcode_screen_cubit.h"

#include "application/result/result_survey_companion.h"
#include "core/errors/app_exception.h"
#include "core/errors/stack_trace.h"
#include "domain/analytics/error_log_service.h"
#include "domain/codes/barcode.h"
#include "domain/export/export_service.h"
#include "domain/products/retrieve_product_from_barcode.h"
#include "domain/storage/scan_record_repository.h"
#include "ui/codes/view_code_object_factory.h"
#include "ui/products/view_barcode_cosmetic_product.h"
#include "ui/products/view_barcode_food_product.h"
#include "ui/products/view_barcode_uncategorized_product.h"

ViewProductBarcodeScreenCubit::ViewProductBarcodeScreenCubit(Collaborators collaborators)
    : Cubit(ViewProductBarcodeScreenState{}), collaborators_(std::move(collaborators)) {
    // With this as the context object, Qt drops the connection when the cubit is destroyed.
    connect(collaborators_.survey.get(), &ResultSurveyCompanion::changed, this,
            [this] { emitWith(state().view); });
}

ViewProductBarcodeScreenCubit::~ViewProductBarcodeScreenCubit() {
    collaborators_.survey->close();
}

// Decided by dynamic type alone: any other ViewBarcode subclass gets no survey card.
bool ViewProductBarcodeScreenCubit::isSurveyed(const ViewBarcode& view) {
    return dynamic_cast<const ViewBarcodeFoodProduct*>(&view) ||
           dynamic_cast<const ViewBarcodeCosmeticProduct*>(&view) ||
           dynamic_cast<const ViewBarcodeUncategorizedProduct*>(&view);
}

void ViewProductBarcodeScreenCubit::initialize(std::shared_ptr<const ViewBarcode> view) {
    // A null view neither schedules the survey nor emits.
    if (!view)
        return;
    collaborators_.survey->schedule(isSurveyed(*view));
    emitWith(std::move(view));
}

QCoro::Task<> ViewProductBarcodeScreenCubit::refreshProduct(CodeObjectDataSource dataSource) {
    const auto shown = state().view;
    if (!shown)
        co_return;
    // Held here: the cubit may be closed and dropped while the lookup runs.
    const auto store = dataSource == CodeObjectDataSource::memory ? collaborators_.inMemoryScanRecords
                                                                  : collaborators_.scanRecords;
    const auto retrieve = collaborators_.retrieveProduct;
    const auto factory = collaborators_.viewFactory;
    const auto errorLog = collaborators_.errorLog;
    const auto refreshes = refreshes_;
    // Example: with the counter at 0, this refresh is number 1; a cancelRefresh makes the counter
    // 2, so when the lookup answers, the check below returns before saving or emitting.
    const int refresh = ++*refreshes;
    QPointer<ViewProductBarcodeScreenCubit> self(this);

    std::shared_ptr<const CodeObject> record;
    try {
        record = co_await store->read(shown->id());
    } catch (const ScanRecordRepository::CodeObjectNotFoundException&) {
        // Deleted meanwhile: reported as any record that is not a barcode.
    }
    const auto barcode = std::dynamic_pointer_cast<const Barcode>(record);
    if (!barcode) {
        const auto failure = std::make_exception_ptr(AppException(QStringLiteral(
            "ResultScreenCubit.refreshProduct: CodeObject retrieved by barcode_contents is not Barcode")));
        co_await errorLog->logError(failure, StackTrace::current());
        co_return;
    }
    const auto found = co_await retrieve->execute(barcode);
    // The counter is checked only here, so a cancel that comes after the lookup answered no longer
    // stops the save.
    if (*refreshes != refresh)
        co_return;
    const auto updated = found->copyWith({.isProductRetrieved = true});
    const auto view = std::dynamic_pointer_cast<const ViewBarcode>(factory->execute(updated, dataSource));
    // Both type failures are logged and end the refresh without throwing or saving.
    if (!view) {
        const auto failure = std::make_exception_ptr(
            AppException(QStringLiteral("ResultScreenCubit.refreshProduct: codeObjectView is not ViewBarcode")));
        co_await errorLog->logError(failure, StackTrace::current());
        co_return;
    }
    // The save runs even when the cubit is gone; only the emit needs self.
    co_await store->save(updated, true);
    if (self)
        emitWith(view);
}

QCoro::Task<> ViewProductBarcodeScreenCubit::shareUrl(QPointer<QQuickItem> context, QString text) {
    const auto view = state().view;
    // A missing view, or a view without a product URL, shares nothing.
    const auto url = view ? view->productUrl() : std::nullopt;
    if (!url)
        co_return;
    const auto exportService = collaborators_.exportService;
    co_await exportService->shareUrlWithText(std::move(context), std::move(text), url->toString());
}

// These survey members forward to the companion, and its changed signal carries their effects into
// this cubit's state.
QCoro::Task<> ViewProductBarcodeScreenCubit::showSurveyCard() {
    return collaborators_.survey->showSurveyCard();
}

void ViewProductBarcodeScreenCubit::hideSurveyCard() {
    collaborators_.survey->hideSurveyCard();
}

void ViewProductBarcodeScreenCubit::showThanksCard() {
    collaborators_.survey->showThanksCard();
}

void ViewProductBarcodeScreenCubit::hideThanksCard() {
    collaborators_.survey->hideThanksCard();
}

QCoro::Task<> ViewProductBarcodeScreenCubit::sendSurvey(QString message, bool showThanksCard,
                                                        std::optional<QString> comment) {
    return collaborators_.survey->sendSurvey(std::move(message), showThanksCard, std::move(comment));
}

void ViewProductBarcodeScreenCubit::close() {
    // The companion is closed before the base close runs.
    collaborators_.survey->close();
    Cubit::close();
}

void ViewProductBarcodeScreenCubit::emitWith(std::shared_ptr<const ViewBarcode> view) {
    const auto& survey = collaborators_.survey->state();
    emit(ViewProductBarcodeScreenState{std::move(view), survey.showSurveyCard, survey.showThanksCard});
}
