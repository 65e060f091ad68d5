#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

class ProductNumberFormat;
class ViewBarcode;
class ViewBarcodeCosmeticProduct;
class ViewBarcodeECommerceProduct;
class ViewBarcodeFoodProduct;
struct ViewNutrientData;

// Everything the product section of a record shows, composed for QML: "kind" ("food",
// "cosmetic", "ecommerce", "uncategorized" or "empty") and the texts, colours and assets of its
// panels. The uncategorised rows are the product result's own (they copy through it).
namespace ProductSectionContents {
QVariantMap of(const ViewBarcode& view, const ProductNumberFormat& format);

QVariantMap food(const ViewBarcodeFoodProduct& food, const ProductNumberFormat& format);
QVariantMap cosmetic(const ViewBarcodeCosmeticProduct& cosmetic);
// Its "opensMarketplace" says whether the offer's taps have a link to open.
QVariantMap ecommerce(const ViewBarcodeECommerceProduct& offer, const ProductNumberFormat& format);
QVariantMap empty(const ViewBarcode& view);
// The empty section of a code that no backend can look up: the card of one that found nothing.
QVariantMap withoutBackend();
// The empty section after a retry whose lookup timed out: the server was slow, not unreachable.
QVariantMap timedOut(const ViewBarcode& view);
// The empty section after a lookup that reached the server but got no usable answer.
QVariantMap lookupFailed(const ViewBarcode& view);

// One nutrient line {color, text, quantity}; none for an unknown level.
std::optional<QVariantMap> nutrientItem(const QString& nutrient, const std::optional<ViewNutrientData>& data,
                                        const ProductNumberFormat& format);
// The score rows {asset, label} of the grades and the group that have one.
QVariantList scores(const std::optional<QString>& nutriScore, const std::optional<QString>& ecoScore,
                    const std::optional<qint64>& novaGroup);
// The text of the ingredients box: the marked-up text when there is one, else the plain text;
// empty when neither is there.
QString ingredients(const std::optional<QString>& plain, const std::optional<QString>& markup);
}  // namespace ProductSectionContents
