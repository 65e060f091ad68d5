#pragma once

#include "ui/products/view_barcode_product.h"
#include "ui/products/view_seller.h"

#include <vector>

// The own values of a marketplace offer's view record.
struct ViewECommerceProductDetails {
    // The current price of the main offer.
    std::optional<double> price = std::nullopt;
    // The price before the discount.
    std::optional<double> listPrice = std::nullopt;
    std::optional<QString> currencySymbol = std::nullopt;
    // The discount rounded up to a whole number.
    std::optional<qint64> discount = std::nullopt;
    std::optional<double> secondHandPrice = std::nullopt;
    std::optional<QString> secondHandCurrencySymbol = std::nullopt;
    // At most the first three other offers; absent when the product has no seller list.
    std::optional<std::vector<ViewSeller>> sellers = std::nullopt;
    std::optional<double> rating = std::nullopt;
    std::optional<ViewBarcodeField> countryField = std::nullopt;
    std::optional<QStringList> description = std::nullopt;
};

// The view record of a barcode with a marketplace offer.
class ViewBarcodeECommerceProduct : public ViewCodeObjectType<ViewBarcodeECommerceProduct, ViewBarcodeProduct> {
public:
    static constexpr size_t maximumSellers = 3;

    ViewBarcodeECommerceProduct(ViewCodeObjectHeader header, ViewBarcodeContent barcodeContent,
                                ViewProductContent productContent, ViewECommerceProductDetails details)
        : ViewCodeObjectType(std::move(header), std::move(barcodeContent), std::move(productContent)),
          details_(std::move(details)) {}

    // The barcode's product must be a marketplace product; the factory sees to it.
    static std::shared_ptr<const ViewBarcodeECommerceProduct> fromECommerceProduct(
        const std::shared_ptr<const Barcode>& barcode, CodeObjectDataSource dataSource);

    const ViewECommerceProductDetails& details() const { return details_; }

    ValueList props() const override;

private:
    ViewECommerceProductDetails details_;
};
