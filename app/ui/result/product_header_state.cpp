/*
 * Derives the product header from a record by checking its dynamic type: non-products, e-commerce
 * offers, uncategorized products, and other products, with food adding a score asset. The
 * backend's texts pass through BidiControls::visible. toVariant flattens the result into a QML
 * map.
 */
#include "ui/result/product_header_state.h"

#include "core/text/bidi_controls.h"
#include "resources/l10n/s.h"
#include "ui/codes/tivora_icons.h"
#include "ui/products/view_barcode_e_commerce_product.h"
#include "ui/products/view_barcode_food_product.h"
#include "ui/products/view_barcode_uncategorized_product.h"
#include "ui/result/product_number_format.h"

namespace {

// An absent text stays absent; only a present one is made visible.
std::optional<QString> shown(const std::optional<QString>& text) {
    return text ? std::optional(BidiControls::visible(*text)) : std::nullopt;
}

std::optional<QString> valueOf(const std::optional<ViewBarcodeField>& field) {
    return field ? shown(field->value) : std::nullopt;
}

}  // namespace

ProductHeaderState ProductHeaderState::from(const ViewBarcode& view) {
    const auto* product = dynamic_cast<const ViewBarcodeProduct*>(&view);
    // A non-product gets the unknown-result caption as its top line, its subtitle as its name, and
    // no images.
    if (!product)
        return {.id = view.id(),
                .icon = TivoraIcons::iconName(view.icon()),
                .name = view.subtitle(),
                .topText = S::current()->resultsPageHeaderUnknown()};

    // The subtitle is used only when the product name is absent; an empty product name is kept as
    // empty.
    ProductHeaderState header{.id = view.id(),
                              .isProduct = true,
                              .images = product->images(),
                              .name = shown(product->productName()).value_or(product->subtitle())};
    // The header lines show the values of the category and country rows; their captions are in
    // the section below. The backend's texts show their reordering controls, as scanned text does.
    if (const auto* offer = dynamic_cast<const ViewBarcodeECommerceProduct*>(product)) {
        // An offer shows its brand below and its country above. Its rating stays a number until
        // toVariant formats it.
        header.isEcommerce = true;
        header.bottomText = shown(offer->brand());
        header.topText = valueOf(offer->details().countryField);
        header.rating = offer->details().rating;
    } else if (const auto* other = dynamic_cast<const ViewBarcodeUncategorizedProduct*>(product)) {
        // Only this kind sets an icon; other products leave it empty.
        header.icon = TivoraIcons::iconName(other->icon());
        header.topText = valueOf(other->categoryField());
        header.bottomText = valueOf(other->countryField());
    } else {
        // Every other product, food included, shows its brand on top.
        header.topText = shown(product->brand());
        // A Nutri-Score of "b" gives "assets/images/nutriScoreB.png"; food without a score gets no
        // asset.
        if (const auto* food = dynamic_cast<const ViewBarcodeFoodProduct*>(product); food && food->details().nutriScore)
            header.scoreImageAsset =
                QStringLiteral("assets/images/nutriScore") + food->details().nutriScore->toUpper() + QStringLiteral(".png");
    }
    return header;
}

QVariantMap ProductHeaderState::toVariant() const {
    // Absent texts become empty strings. The score asset gets a "qrc:/" prefix, so the example
    // above becomes "qrc:/assets/images/nutriScoreB.png".
    return {
        {QStringLiteral("identifier"), id.value()},
        {QStringLiteral("isProduct"), isProduct},
        {QStringLiteral("isEcommerce"), isEcommerce},
        {QStringLiteral("icon"), icon},
        {QStringLiteral("name"), name},
        {QStringLiteral("topText"), topText.value_or(QString())},
        {QStringLiteral("bottomText"), bottomText.value_or(QString())},
        {QStringLiteral("scoreImageAsset"),
         scoreImageAsset ? QStringLiteral("qrc:/") + *scoreImageAsset : QString()},
        {QStringLiteral("rating"), rating ? ProductNumberFormat::rating(*rating) : QString()},
    };
}
