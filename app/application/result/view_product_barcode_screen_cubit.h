#pragma once

#include "application/result/view_product_barcode_screen_state.h"
#include "application/state/cubit.h"
#include "domain/codes/code_object_data_source.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QQuickItem>
#include <QString>

#include <memory>
#include <optional>

class ErrorLogService;
class ExportService;
class ResultSurveyCompanion;
class RetrieveProductFromBarcode;
class ScanRecordRepository;
class ViewCodeObjectFactory;

// The state holder of a retail barcode's result: the shown record, its product retry, the share
// of its product link and the survey cards of the survey companion it embeds.
class ViewProductBarcodeScreenCubit : public Cubit<ViewProductBarcodeScreenState> {
public:
    struct Collaborators {
        std::shared_ptr<ExportService> exportService;
        std::shared_ptr<ScanRecordRepository> scanRecords;
        std::shared_ptr<ScanRecordRepository> inMemoryScanRecords;
        std::shared_ptr<RetrieveProductFromBarcode> retrieveProduct;
        std::shared_ptr<ViewCodeObjectFactory> viewFactory;
        std::shared_ptr<ErrorLogService> errorLog;
        // Built over the survey sender, the connectivity check and the preference store.
        std::shared_ptr<ResultSurveyCompanion> survey;
    };

    explicit ViewProductBarcodeScreenCubit(Collaborators collaborators);
    ~ViewProductBarcodeScreenCubit() override;

    // Shows the record; food, cosmetic and uncategorised products get the survey card a few
    // seconds later unless it was shown before.
    void initialize(std::shared_ptr<const ViewBarcode> view);
    // Looks the shown barcode's product up again and stores the answer in the record's store.
    // Lookup failures reach the caller.
    QCoro::Task<> refreshProduct(CodeObjectDataSource dataSource);
    // Drops a running refresh: whatever its lookup answers later is neither stored nor shown.
    void cancelRefresh() { ++*refreshes_; }
    // Shares the product link with the text; nothing without a link.
    QCoro::Task<> shareUrl(QPointer<QQuickItem> context, QString text);

    QCoro::Task<> showSurveyCard();
    void hideSurveyCard();
    void showThanksCard();
    void hideThanksCard();
    QCoro::Task<> sendSurvey(QString message, bool showThanksCard, std::optional<QString> comment = std::nullopt);
    ResultSurveyCompanion& survey() const { return *collaborators_.survey; }

    // Cancels the pending survey timer; later work emits nothing.
    void close() override;

    // Whether a record of this kind gets the survey card.
    static bool isSurveyed(const ViewBarcode& view);

private:
    void emitWith(std::shared_ptr<const ViewBarcode> view);

    Collaborators collaborators_;
    // Counts the refreshes started or cancelled; shared with a refresh that outlives the cubit.
    std::shared_ptr<int> refreshes_ = std::make_shared<int>(0);
};
