#pragma once

#include "core/values/value.h"
#include "domain/analytics/analytics_service.h"
#include "domain/backend/function_service.h"
#include "domain/codes/uuid.h"
#include "domain/preferences/local_storage_service.h"
#include "domain/products/retrieve_product_from_barcode.h"

#include <QUrl>

#include <chrono>
#include <memory>

class HttpClient;

// The limits of the optional picture download.
struct ProductPictureDownload {
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    qint64 maxBytes = 5 * 1024 * 1024;
};

// Asks the backend function "barcodeLookupV3" for the product of a retail barcode, maps the
// answer to a product variant and stores its picture under "barcode_products" of the temporary
// directory. An answer it cannot read fails as a MalformedAnswer: an unknown form as
// InvalidFormatApiProductResponseError, a field as MalformedProductAnswer or NutrientAmountException.
class FirebaseRetrieveProductFromBarcode : public RetrieveProductFromBarcode {
public:
    FirebaseRetrieveProductFromBarcode(std::shared_ptr<FunctionService> functions, QString anonymousId,
                                       std::shared_ptr<LocalStorageService> storage,
                                       std::shared_ptr<AnalyticsService> analytics, QString temporaryDirectory,
                                       ProductPictureDownload pictureDownload = {});
    ~FirebaseRetrieveProductFromBarcode() override;

    QCoro::Task<std::shared_ptr<const Barcode>> execute(std::shared_ptr<const Barcode> barcode) override;

private:
    QCoro::Task<ValueMap> payload(const Barcode& barcode) const;
    // A picture that cannot be fetched leaves the product without one.
    QCoro::Task<> downloadPicture(QUrl url, Uuid id);
    // Stores the product's picture, unless it is empty or of no kind a picture is read as: such a
    // file could never be shown, and the product goes on without one, as when it cannot be fetched.
    void keepPicture(const QByteArray& bytes, const Uuid& id) const;

    std::shared_ptr<FunctionService> functions_;
    QString anonymousId_;
    std::shared_ptr<LocalStorageService> storage_;
    std::shared_ptr<AnalyticsService> analytics_;
    QString temporaryDirectory_;
    ProductPictureDownload pictureDownload_;
    std::unique_ptr<HttpClient> client_;
};
