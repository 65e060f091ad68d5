/*
 * Builds the view record of a barcode whose product is of no kind the factory recognises. Beside
 * the shared product parts it shows only an optional category row and an optional country row.
 * props appends each row as a nested list, or as an empty Value when the row is missing.
 */
#include "ui/products/view_barcode_uncategorized_product.h"

#include "domain/codes/barcode.h"
#include "domain/products/product.h"
#include "ui/codes/view_messages.h"

namespace {

// A row is made only for a present value; it carries the given label and is never copyable.
std::optional<ViewBarcodeField> field(const QString& label, const std::optional<QString>& value) {
    if (!value)
        return std::nullopt;
    return ViewBarcodeField{label, *value, false};
}

Value fieldProps(const std::optional<ViewBarcodeField>& field) {
    return field ? Value(field->props()) : Value();
}

}  // namespace

std::shared_ptr<const ViewBarcodeUncategorizedProduct> ViewBarcodeUncategorizedProduct::fromUncategorizedProduct(
    const std::shared_ptr<const Barcode>& barcode, CodeObjectDataSource dataSource) {
    // The labels come from the current message set, which is read once for both rows.
    const auto s = ViewMessages::current();
    const Product& product = *barcode->product();
    return std::make_shared<const ViewBarcodeUncategorizedProduct>(
        productHeader(*barcode, dataSource), productBarcodeContent(*barcode), productContent(product),
        ViewUncategorizedProductDetails{
            .categoryField = field(s->barcodeResultPageCategoryNameTitle(), product.categoryName()),
            .countryField = field(s->barcodeResultPageProductCountryTitle(), product.issuingCountry())});
}

ValueList ViewBarcodeUncategorizedProduct::props() const {
    ValueList props = ViewBarcodeProduct::props();
    props.insert(props.end(), {fieldProps(details_.categoryField), fieldProps(details_.countryField)});
    return props;
}
