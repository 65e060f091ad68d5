/*
 * Adapts a shared view record into flat values that QML can read: strings, booleans, lists and
 * variant maps. Each accessor first checks that a record is held. For members that belong to a
 * subclass, it casts with dynamic_cast to the bidimensional code, barcode or product class. When
 * the cast fails or no record is held, it returns an empty value. The helpers in the anonymous
 * namespace turn optional product members into map entries, leaving absent ones out. withFavorite
 * wraps a new record, so a face never changes the record it holds.
 */
#include "ui/codes/view_code_object_face.h"

#include "ui/codes/tivora_icons.h"
#include "ui/codes/view_bidimensional_code.h"
#include "ui/products/view_barcode_cosmetic_product.h"
#include "ui/products/view_barcode_e_commerce_product.h"
#include "ui/products/view_barcode_food_product.h"
#include "ui/products/view_barcode_uncategorized_product.h"

namespace {

// A barcode field becomes a three-key map; barcodeNumberField and putField both use this shape, so
// QML reads the two alike.
QVariantMap barcodeFieldMap(const ViewBarcodeField& field) {
    return {{QStringLiteral("label"), field.label},
            {QStringLiteral("value"), field.value},
            {QStringLiteral("copyable"), field.copyable}};
}

// Inserts the key only when the optional holds a value, wrapped by QVariant::fromValue; an absent
// value leaves no key at all.
template <class T>
void put(QVariantMap& map, const QString& key, const std::optional<T>& value) {
    if (value)
        map.insert(key, QVariant::fromValue(*value));
}

// A present nutrient becomes a nested map holding its level as a string and its quantity, e.g.
// "fat" maps to {level, quantity}; an absent nutrient adds nothing.
void putNutrient(QVariantMap& map, const QString& key, const std::optional<ViewNutrientData>& data) {
    if (data)
        map.insert(key, QVariantMap{{QStringLiteral("level"), NutrientLevels::toString(data->level)},
                                    {QStringLiteral("quantity"), data->quantity}});
}

// The same rule for a whole barcode field: an absent field leaves no key.
void putField(QVariantMap& map, const QString& key, const std::optional<ViewBarcodeField>& field) {
    if (field)
        map.insert(key, barcodeFieldMap(*field));
}

// Each present food member goes under its own name, so a product that has only a nutriScore yields
// a one-entry map.
QVariantMap foodMembers(const ViewFoodProductDetails& food) {
    QVariantMap map;
    put(map, QStringLiteral("nutriScore"), food.nutriScore);
    put(map, QStringLiteral("novaGroup"), food.novaGroup);
    put(map, QStringLiteral("ecoScore"), food.ecoScore);
    putNutrient(map, QStringLiteral("fat"), food.fat);
    putNutrient(map, QStringLiteral("salt"), food.salt);
    putNutrient(map, QStringLiteral("saturatedFat"), food.saturatedFat);
    putNutrient(map, QStringLiteral("sugars"), food.sugars);
    put(map, QStringLiteral("ingredients"), food.ingredients);
    put(map, QStringLiteral("ingredientsMarkup"), food.ingredientsMarkup);
    put(map, QStringLiteral("allergens"), food.allergens);
    put(map, QStringLiteral("vegan"), food.vegan);
    put(map, QStringLiteral("vegetarian"), food.vegetarian);
    return map;
}

QVariantMap cosmeticMembers(const ViewCosmeticProductDetails& cosmetic) {
    QVariantMap map;
    put(map, QStringLiteral("ingredients"), cosmetic.ingredients);
    put(map, QStringLiteral("ingredientsMarkup"), cosmetic.ingredientsMarkup);
    put(map, QStringLiteral("allergens"), cosmetic.allergens);
    put(map, QStringLiteral("vegan"), cosmetic.vegan);
    put(map, QStringLiteral("vegetarian"), cosmetic.vegetarian);
    put(map, QStringLiteral("periodAfterOpening"), cosmetic.periodAfterOpening);
    return map;
}

// The offer's members. When sellers are present, they become a list of maps with name, price and
// currency symbol, and an empty seller list still inserts an empty list.
QVariantMap eCommerceMembers(const ViewECommerceProductDetails& offer) {
    QVariantMap map;
    put(map, QStringLiteral("price"), offer.price);
    put(map, QStringLiteral("listPrice"), offer.listPrice);
    put(map, QStringLiteral("currencySymbol"), offer.currencySymbol);
    put(map, QStringLiteral("discount"), offer.discount);
    put(map, QStringLiteral("secondHandPrice"), offer.secondHandPrice);
    put(map, QStringLiteral("secondHandCurrencySymbol"), offer.secondHandCurrencySymbol);
    if (offer.sellers) {
        QVariantList sellers;
        for (const auto& seller : *offer.sellers)
            sellers.append(QVariantMap{{QStringLiteral("name"), seller.name},
                                       {QStringLiteral("price"), seller.price},
                                       {QStringLiteral("currencySymbol"), seller.currencySymbol}});
        map.insert(QStringLiteral("sellers"), sellers);
    }
    put(map, QStringLiteral("rating"), offer.rating);
    putField(map, QStringLiteral("countryField"), offer.countryField);
    put(map, QStringLiteral("description"), offer.description);
    return map;
}

}  // namespace

// Without a record, every header accessor returns an empty string or a null date; the id is the
// text that Uuid::value() gives.
QString ViewCodeObjectFace::id() const { return view_ ? view_->id().value() : QString(); }
QString ViewCodeObjectFace::title() const { return view_ ? view_->title() : QString(); }
QString ViewCodeObjectFace::subtitle() const { return view_ ? view_->subtitle() : QString(); }
// The stored code point is turned into its glyph name by TivoraIcons::iconName.
QString ViewCodeObjectFace::icon() const { return view_ ? TivoraIcons::iconName(view_->icon()) : QString(); }
QDateTime ViewCodeObjectFace::creationDate() const {
    return view_ ? view_->creationDate().toQDateTime() : QDateTime();
}
QString ViewCodeObjectFace::encodingType() const {
    return view_ ? EncodingTypes::toString(view_->encodingType()) : QString();
}
QString ViewCodeObjectFace::dataSource() const {
    return view_ ? CodeObjectDataSources::toString(view_->dataSource()) : QString();
}
// False when no record is held, so an empty face never reads as a favourite.
bool ViewCodeObjectFace::isFavorite() const { return view_ && view_->isFavorite(); }

// dynamic_cast on a null pointer yields null, so an empty face reads as not bidimensional too.
bool ViewCodeObjectFace::isBidimensional() const {
    return dynamic_cast<const ViewBidimensionalCode*>(view_.get()) != nullptr;
}

QString ViewCodeObjectFace::callToAction() const {
    const auto* code = dynamic_cast<const ViewBidimensionalCode*>(view_.get());
    return code ? code->callToAction() : QString();
}

bool ViewCodeObjectFace::isLaunchable() const {
    const auto* code = dynamic_cast<const ViewBidimensionalCode*>(view_.get());
    return code && code->isLaunchable();
}

bool ViewCodeObjectFace::launchHasLoadingSpinner() const {
    const auto* code = dynamic_cast<const ViewBidimensionalCode*>(view_.get());
    return code && code->launchHasLoadingSpinner();
}

// One map per row, in the record's own order, with the type converted to its string name; a record
// that is not bidimensional gives an empty list.
QVariantList ViewCodeObjectFace::fields() const {
    QVariantList rows;
    if (const auto* code = dynamic_cast<const ViewBidimensionalCode*>(view_.get()))
        for (const auto& field : code->fields())
            rows.append(QVariantMap{{QStringLiteral("label"), field.label},
                                    {QStringLiteral("values"), field.values},
                                    {QStringLiteral("copyable"), field.copyable},
                                    {QStringLiteral("fullWidth"), field.fullWidth},
                                    {QStringLiteral("type"), FieldItemTypes::toString(field.type)}});
    return rows;
}

bool ViewCodeObjectFace::isBarcode() const {
    return dynamic_cast<const ViewBarcode*>(view_.get()) != nullptr;
}

QVariantMap ViewCodeObjectFace::barcodeNumberField() const {
    const auto* barcode = dynamic_cast<const ViewBarcode*>(view_.get());
    return barcode ? barcodeFieldMap(barcode->barcodeNumberField()) : QVariantMap();
}

bool ViewCodeObjectFace::isProductRetrieved() const {
    const auto* barcode = dynamic_cast<const ViewBarcode*>(view_.get());
    return barcode && barcode->isProductRetrieved();
}

// An absent marketplace URL and a record that is not a barcode both read as an empty string.
QString ViewCodeObjectFace::marketplaceUrl() const {
    const auto* barcode = dynamic_cast<const ViewBarcode*>(view_.get());
    return barcode ? barcode->marketplaceUrl().value_or(QString()) : QString();
}

QString ViewCodeObjectFace::barcodeType() const {
    const auto* barcode = dynamic_cast<const ViewBarcode*>(view_.get());
    return barcode ? BarcodeTypes::toString(barcode->barcodeType()) : QString();
}

QString ViewCodeObjectFace::productUrl() const {
    const auto* barcode = dynamic_cast<const ViewBarcode*>(view_.get());
    // The optional URL is taken only from barcodes and then fully encoded; a space in the path,
    // for example, comes out as %20.
    const auto url = barcode ? barcode->productUrl() : std::nullopt;
    return url ? url->toString(QUrl::FullyEncoded) : QString();
}

QString ViewCodeObjectFace::mobileProductUrl() const {
    const auto* barcode = dynamic_cast<const ViewBarcode*>(view_.get());
    const auto url = barcode ? barcode->mobileProductUrl() : std::nullopt;
    return url ? url->toString(QUrl::FullyEncoded) : QString();
}

// The casts run from food to uncategorized and the first match names the kind; a record of none of
// these classes reads as an empty string.
QString ViewCodeObjectFace::productKind() const {
    const ViewCodeObject* view = view_.get();
    if (dynamic_cast<const ViewBarcodeFoodProduct*>(view))
        return QStringLiteral("food");
    if (dynamic_cast<const ViewBarcodeCosmeticProduct*>(view))
        return QStringLiteral("cosmetic");
    if (dynamic_cast<const ViewBarcodeECommerceProduct*>(view))
        return QStringLiteral("eCommerce");
    if (dynamic_cast<const ViewBarcodeUncategorizedProduct*>(view))
        return QStringLiteral("uncategorized");
    return {};
}

// Read through the ViewBarcodeProduct class; any other record gives an empty string, and an absent
// name gives one too.
QString ViewCodeObjectFace::productName() const {
    const auto* product = dynamic_cast<const ViewBarcodeProduct*>(view_.get());
    return product ? product->productName().value_or(QString()) : QString();
}

QString ViewCodeObjectFace::brand() const {
    const auto* product = dynamic_cast<const ViewBarcodeProduct*>(view_.get());
    return product ? product->brand().value_or(QString()) : QString();
}

QStringList ViewCodeObjectFace::images() const {
    const auto* product = dynamic_cast<const ViewBarcodeProduct*>(view_.get());
    return product ? product->images() : QStringList();
}

// Chooses the member map with the same casts as productKind. The uncategorized kind holds only its
// category and country fields, and any other record gives an empty map.
QVariantMap ViewCodeObjectFace::product() const {
    const ViewCodeObject* view = view_.get();
    if (const auto* food = dynamic_cast<const ViewBarcodeFoodProduct*>(view))
        return foodMembers(food->details());
    if (const auto* cosmetic = dynamic_cast<const ViewBarcodeCosmeticProduct*>(view))
        return cosmeticMembers(cosmetic->details());
    if (const auto* offer = dynamic_cast<const ViewBarcodeECommerceProduct*>(view))
        return eCommerceMembers(offer->details());
    QVariantMap map;
    if (const auto* other = dynamic_cast<const ViewBarcodeUncategorizedProduct*>(view)) {
        putField(map, QStringLiteral("categoryField"), other->categoryField());
        putField(map, QStringLiteral("countryField"), other->countryField());
    }
    return map;
}

// An empty face stays empty. Otherwise the held record's withFavorite copy is wrapped, leaving
// this face and its record unchanged.
ViewCodeObjectFace ViewCodeObjectFace::withFavorite(bool isFavorite) const {
    return view_ ? ViewCodeObjectFace(view_->withFavorite(isFavorite)) : ViewCodeObjectFace();
}
