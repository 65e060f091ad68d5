/*
 * Builds the view record of a barcode whose product is not shown, and turns its stored marketplace
 * link into a web address and an app address. fromBarcode takes the digits from the barcode's
 * message and passes them to header and content, which the product records reuse with their own
 * digits. Both link getters parse the stored link again on each call.
 */
#include "ui/products/view_barcode.h"

#include "domain/codes/barcode.h"
#include "ui/codes/tivora_icons.h"
#include "ui/codes/view_messages.h"

namespace {

// Absent text and text that QUrl rejects as invalid both give no URL, so callers test only one
// optional.
std::optional<QUrl> parsed(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    QUrl url(*text);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

}  // namespace

std::shared_ptr<const ViewBarcode> ViewBarcode::fromBarcode(const std::shared_ptr<const Barcode>& barcode,
                                                            CodeObjectDataSource dataSource) {
    return std::make_shared<const ViewBarcode>(header(*barcode, dataSource, barcode->message()),
                                               content(*barcode, barcode->message(), barcode->isProductRetrieved()));
}

ViewCodeObjectHeader ViewBarcode::header(const Barcode& barcode, CodeObjectDataSource dataSource,
                                         const QString& digits) {
    return ViewCodeObjectHeader::of(barcode, dataSource, BarcodeTypes::getBarcodeTypeTranslation(barcode.barcodeType()),
                                    digits, TivoraIcons::barcode);
}

// The digits row is marked copyable, unlike the country and category rows that the product records
// build.
ViewBarcodeContent ViewBarcode::content(const Barcode& barcode, const QString& digits, bool isProductRetrieved) {
    return ViewBarcodeContent{
        .barcodeNumberField = {ViewMessages::current()->barcodeResultPageAmzABarcodeNumber(), digits, true},
        .isProductRetrieved = isProductRetrieved,
        .marketplaceUrl = barcode.marketPlaceUrl(),
        .barcodeType = barcode.barcodeType()};
}

std::optional<QUrl> ViewBarcode::productUrl() const {
    const auto link = parsed(content_.marketplaceUrl);
    if (!link)
        return std::nullopt;
    if (!link->scheme().isEmpty())
        return link;
    return QUrl(QStringLiteral("https://") + link->toString(QUrl::FullyEncoded));
}

std::optional<QUrl> ViewBarcode::mobileProductUrl() const {
    const auto link = parsed(content_.marketplaceUrl);
    if (!link)
        return std::nullopt;
    // The link's own scheme is dropped, and its host, path and query are kept fully encoded behind
    // the app scheme. For example, host h, path /p and query q=1 give "<app scheme>://h/p?q=1".
    QString text = marketplaceAppScheme + QStringLiteral("://") + link->host(QUrl::FullyEncoded) +
                   link->path(QUrl::FullyEncoded);
    if (link->hasQuery())
        text += QLatin1Char('?') + link->query(QUrl::FullyEncoded);
    // The rebuilt text is parsed again, so a result that QUrl rejects comes back as no URL.
    return parsed(text);
}

ValueList ViewBarcode::props() const {
    ValueList props = ViewCodeObject::props();
    props.insert(props.end(), {Value(content_.barcodeNumberField.props()), content_.isProductRetrieved,
                               content_.marketplaceUrl, BarcodeTypes::toString(content_.barcodeType)});
    return props;
}
