/*
 * Looks up the product of a retail barcode through a backend function and returns a copy of the
 * barcode carrying what came back. execute builds the request with payload, calls the function,
 * picks a mapper by the answer's "type", keeps any picture through downloadPicture or keepPicture,
 * then logs analytics events. readAnswer turns MalformedMapException from the mappers into
 * MalformedProductAnswer, and an unrecognised form throws InvalidFormatApiProductResponseError.
 */
#include "infrastructure/products/firebase_retrieve_product_from_barcode.h"

#include "core/network/http_client.h"
#include "core/network/http_error.h"
#include "core/time/clock.h"
#include "domain/codes/malformed_map_exception.h"
#include "domain/products/invalid_format_api_product_response_error.h"
#include "domain/products/malformed_product_answer.h"
#include "infrastructure/products/amazon_product_mapping.h"
#include "infrastructure/products/classic_product_mapping.h"
#include "infrastructure/products/product_answer_reader.h"
#include "infrastructure/storage/private_files.h"
#include "infrastructure/storage/record_image_paths.h"
#include "pictures/raster_picture_format.h"
#include "platform/device/package_info.h"

#include <QLocale>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcProducts, "tivora.products")

QString lookupType(BarcodeType type) {
    switch (type) {
    case BarcodeType::ean8:
    case BarcodeType::ean13:
        return QStringLiteral("ean=");
    case BarcodeType::upca:
    case BarcodeType::upce:
        return QStringLiteral("upc=");
    case BarcodeType::unknown:
        break;
    }
    return QStringLiteral("generic");
}

// A null product, which execute passes when the answer held none, gives "Empty". Uncategorized
// falls through to the final return.
QString categoryOf(const std::shared_ptr<const Product>& product) {
    if (!product)
        return QStringLiteral("Empty");
    switch (product->productType()) {
    case ProductType::ecommerce_product:
        return QStringLiteral("ECommerce");
    case ProductType::cosmetic_product:
        return QStringLiteral("Cosmetic");
    case ProductType::food_product:
        return QStringLiteral("Food");
    case ProductType::uncategorized_product:
        break;
    }
    return QStringLiteral("Uncategorized");
}

// The marketplace link of the answer: "amazonUrl" when present, else "marketPlaceUrl"; null
// gives none, so the barcode keeps its link.
std::optional<QString> marketPlaceUrl(const ValueMap& answer) {
    const ProductAnswerReader reader(answer);
    // The presence of the first key alone decides: if it is present but null, the result is none
    // even when "marketPlaceUrl" holds a link.
    if (answer.contains(QStringLiteral("amazonUrl")))
        return reader.optionalText(QStringLiteral("amazonUrl"));
    return reader.optionalText(QStringLiteral("marketPlaceUrl"));
}

// Reads what the server sent: a field that is missing or of the wrong kind is the server's fault,
// not the app's.
template <class Read>
auto readAnswer(Read read) -> decltype(read()) {
    // Only MalformedMapException is translated, and its message is kept. Other exceptions, such as
    // NutrientAmountException, pass through unchanged.
    try {
        return read();
    } catch (const MalformedMapException& error) {
        throw MalformedProductAnswer(error.message());
    }
}

// Every key is always sent: a missing product or a missing field yields the text "null".
ValueMap responseParameters(const std::shared_ptr<const Product>& product) {
    const QString none = QStringLiteral("null");
    return {{QStringLiteral("barcode_api_category"), product ? product->categoryName().value_or(none) : none},
            {QStringLiteral("barcode_category"), categoryOf(product)},
            {QStringLiteral("result_barcode_amazon"), product ? product->issuingCountry().value_or(none) : none}};
}

}  // namespace

FirebaseRetrieveProductFromBarcode::FirebaseRetrieveProductFromBarcode(
    std::shared_ptr<FunctionService> functions, QString anonymousId, std::shared_ptr<LocalStorageService> storage,
    std::shared_ptr<AnalyticsService> analytics, QString temporaryDirectory, ProductPictureDownload pictureDownload)
    : functions_(std::move(functions)), anonymousId_(std::move(anonymousId)), storage_(std::move(storage)),
      analytics_(std::move(analytics)), temporaryDirectory_(std::move(temporaryDirectory)),
      pictureDownload_(pictureDownload), client_(std::make_unique<HttpClient>()) {}

// Defined here, where HttpClient is complete, because the unique_ptr member cannot delete a type
// that the header only declares forward.
FirebaseRetrieveProductFromBarcode::~FirebaseRetrieveProductFromBarcode() = default;

QCoro::Task<ValueMap> FirebaseRetrieveProductFromBarcode::payload(const Barcode& barcode) const {
    const PackageInfo package = co_await PackageInfo::fromPlatform();
    // A stored country override is sent as "forceCountry". When none is stored, the key is left
    // out rather than sent empty.
    const std::optional<QString> forcedCountry = storage_->readString(QStringLiteral("force_country_barcode_retrieval"));
    ValueMap payload{{QStringLiteral("barcode"), barcode.message()},
                     {QStringLiteral("type"), lookupType(barcode.barcodeType())},
                     {QStringLiteral("appVersion"), package.version},
                     {QStringLiteral("rcUserId"), anonymousId_},
                     {QStringLiteral("language"), QLocale().name()}};
    if (forcedCountry)
        payload.insert(QStringLiteral("forceCountry"), *forcedCountry);
    co_return payload;
}

QCoro::Task<std::shared_ptr<const Barcode>> FirebaseRetrieveProductFromBarcode::execute(
    std::shared_ptr<const Barcode> barcode) {
    const ValueMap request = co_await payload(*barcode);
    const Value answer = co_await functions_->callFunction(RemoteFunction::barcodeLookupV3, request);

    std::shared_ptr<const Product> product;
    // An answer that is not a map, or that lacks "type", skips all mapping, so the barcode comes
    // back without a product but still marked retrieved.
    if (answer.isMap() && answer.toMap().contains(QStringLiteral("type"))) {
        const ValueMap& fields = answer.toMap();
        const Value type = fields.value(QStringLiteral("type"));
        const DateTime now = Clock::current().now();
        if (type == Value("amazon")) {
            const AmazonProductAnswer amazon = readAnswer([&] { return mapAmazonProduct(fields, barcode, now); });
            product = amazon.product;
            // Awaited before execute goes on. A failed fetch is absorbed in downloadPicture, so
            // the product is attached either way.
            if (amazon.primaryImage)
                co_await downloadPicture(*amazon.primaryImage, barcode->id());
        } else if (type == Value("classic") && fields.contains(QStringLiteral("fromApi"))) {
            const ClassicProductAnswer classic =
                readAnswer([&] { return mapClassicProduct(fields, barcode, now); });
            product = classic.product;
            if (classic.picture)
                keepPicture(*classic.picture, barcode->id());
        } else if (type != Value("onlyBarcode")) {
            throw InvalidFormatApiProductResponseError(barcode);
        }
        // Reached for every accepted form, including "onlyBarcode". A malformed link throws here
        // even after a picture was already stored.
        barcode = barcode->copyWith({.marketPlaceUrl = readAnswer([&] { return marketPlaceUrl(fields); })});
    }

    // The "show_no_info_screen" event is logged only when no product came back; the response event
    // follows in every case.
    if (product)
        barcode = barcode->copyWith({.product = product});
    else
        co_await analytics_->logEvent(QStringLiteral("show_no_info_screen"));
    co_await analytics_->logEvent(QStringLiteral("got_barcode_api_response"), responseParameters(product));
    co_return barcode->copyWith({.isProductRetrieved = true});
}

QCoro::Task<> FirebaseRetrieveProductFromBarcode::downloadPicture(QUrl url, Uuid id) {
    HttpRequest request;
    request.url = std::move(url);
    request.timeout = pictureDownload_.timeout;
    request.maxBodyBytes = pictureDownload_.maxBytes;
    HttpResponse response;
    try {
        response = co_await client_->send(request);
    } catch (const HttpError& error) {
        // The product goes on without its picture.
        qCWarning(lcProducts).noquote() << "the product picture was not kept:" << error.message();
        co_return;
    }
    // A non-200 status, or a content type without "image" such as "text/html", drops the picture
    // without the warning logged for transport errors.
    if (response.status == 200 && response.header("content-type").contains("image"))
        keepPicture(response.body, id);
}

void FirebaseRetrieveProductFromBarcode::keepPicture(const QByteArray& bytes, const Uuid& id) const {
    if (!RasterPictureFormat::of(bytes)) {
        qCWarning(lcProducts).noquote() << "the product picture was not kept:" << RasterPictureFormat::refusal(bytes);
        return;
    }
    // Nothing here catches a failure of the write, so any exception from it leaves execute.
    PrivateFiles::write(RecordImagePaths::productImage(temporaryDirectory_, id), bytes);
}
