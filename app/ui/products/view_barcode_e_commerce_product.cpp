/*
 * Builds the view record of a barcode that carries a marketplace offer and flattens it into a
 * value list. The builder cleans the product's raw data on the way: the seller list is cut to
 * maximumSellers, image variants become an ordered list of addresses, non-finite numbers are
 * dropped and the discount is rounded up. props then appends the details, with the sellers and the
 * country row as nested lists.
 */
#include "ui/products/view_barcode_e_commerce_product.h"

#include "core/values/outside_number.h"
#include "domain/codes/barcode.h"
#include "domain/products/e_commerce_product.h"
#include "ui/codes/view_messages.h"

#include <cmath>

namespace {

// Absent sellers stay absent, but an empty list gives an empty vector. Five sellers give the first
// three, in the product's order.
std::optional<std::vector<ViewSeller>> firstSellers(const std::optional<std::vector<MoreSellersNew>>& sellers) {
    if (!sellers)
        return std::nullopt;
    std::vector<ViewSeller> shown;
    for (const auto& seller : *sellers) {
        if (shown.size() == ViewBarcodeECommerceProduct::maximumSellers)
            break;
        shown.push_back(ViewSeller::fromMoreSellersNew(seller));
    }
    return shown;
}

QStringList imageUrls(const std::optional<std::vector<ImageVariant>>& variants) {
    QStringList urls;
    if (variants)
        for (const auto& variant : *variants)
            urls.append(variant.url());
    return urls;
}

// A number that is not one (as a damaged store may give back) is none.
std::optional<double> finite(std::optional<double> value) {
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<qint64> roundedUp(std::optional<double> value) {
    if (!finite(value))
        return std::nullopt;
    // A discount of 12.3 is raised to 13.0 by ceil before OutsideNumber::wholeNumber makes it
    // whole. NaN or infinity gives no discount.
    return OutsideNumber::wholeNumber(std::ceil(*value));
}

}  // namespace

std::shared_ptr<const ViewBarcodeECommerceProduct> ViewBarcodeECommerceProduct::fromECommerceProduct(
    const std::shared_ptr<const Barcode>& barcode, CodeObjectDataSource dataSource) {
    // This cast relies on the factory choosing this builder only for a product whose type is
    // exactly ECommerceProduct.
    const auto& product = static_cast<const ECommerceProduct&>(*barcode->product());
    std::optional<ViewBarcodeField> countryField;
    // The country row exists only when the product names a country, and it is not copyable.
    if (product.issuingCountry())
        countryField =
            ViewBarcodeField{ViewMessages::current()->barcodeResultPageAmzCountry(), *product.issuingCountry(), false};
    return std::make_shared<const ViewBarcodeECommerceProduct>(
        productHeader(*barcode, dataSource), productBarcodeContent(*barcode),
        productContent(product, imageUrls(product.imageVariants())),
        ViewECommerceProductDetails{.price = product.mainPrice(),
                                    .listPrice = product.mainPriceOriginal(),
                                    .currencySymbol = product.mainPriceCurrency(),
                                    .discount = roundedUp(product.mainPriceDiscount()),
                                    .secondHandPrice = product.secondaryPrice(),
                                    .secondHandCurrencySymbol = product.secondaryPriceCurrency(),
                                    .sellers = firstSellers(product.moreSellersNew()),
                                    .rating = finite(product.rating()),
                                    .countryField = std::move(countryField),
                                    .description = product.description()});
}

ValueList ViewBarcodeECommerceProduct::props() const {
    // Each seller becomes a nested [name, price, currency] list. An absent seller list becomes an
    // empty Value, while an empty seller list stays an empty nested list, so the two cases remain
    // distinct.
    ValueList sellers;
    if (details_.sellers)
        for (const auto& seller : *details_.sellers)
            sellers.emplace_back(ValueList{seller.name, seller.price, seller.currencySymbol});
    ValueList props = ViewBarcodeProduct::props();
    props.insert(props.end(), {details_.price, details_.listPrice, details_.currencySymbol, details_.discount,
                               details_.secondHandPrice, details_.secondHandCurrencySymbol,
                               details_.sellers ? Value(std::move(sellers)) : Value(), details_.rating,
                               details_.countryField ? Value(details_.countryField->props()) : Value(),
                               details_.description});
    return props;
}
