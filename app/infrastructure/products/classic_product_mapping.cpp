/*
 * Maps a classic product lookup answer into a food, cosmetic or uncategorized product, chosen by
 * its "fromApi" value, plus an optional picture. Shared fields come from the barcode and the
 * answer. The information block that matches the source is required, and the food details are
 * checked further: grades, NOVA range and the nutrient lists. The picture is decoded from Base64,
 * and any decoding or shape error throws.
 */
#include "infrastructure/products/classic_product_mapping.h"

#include "domain/codes/malformed_map_exception.h"
#include "domain/products/cosmetic_product.h"
#include "domain/products/food_product.h"
#include "domain/products/invalid_format_api_product_response_error.h"
#include "domain/products/nutrient_amount_exception.h"
#include "domain/products/uncategorized_product.h"
#include "infrastructure/products/product_answer_reader.h"

namespace {

std::optional<QString> grade(const std::optional<QString>& value) {
    // The check ignores letter case, but the value is kept as given, so "b" passes and stays "b".
    // Any other text, such as "F", gives none.
    static const QStringList grades{"A", "B", "C", "D", "E"};
    return value && grades.contains(value->toUpper()) ? value : std::nullopt;
}

NutrientLevel nutrientLevel(const Value& word) {
    // The source word "moderate" maps to the medium level. An unrecognized or non-text word gives
    // unknown rather than an error.
    if (word == Value("low"))
        return NutrientLevel::low;
    if (word == Value("moderate"))
        return NutrientLevel::medium;
    if (word == Value("high"))
        return NutrientLevel::high;
    return NutrientLevel::unknown;
}

// A list of the level word and the amount.
std::optional<NutrientData> nutrient(const ProductAnswerReader& reader, const QString& key) {
    // ["low", 3] gives the low level with 3.0. ["high"] throws because there is no amount, and
    // ["low", "3"] throws naming the kind found. Extra items after the amount are ignored.
    const std::optional<ValueList> list = reader.optionalList(key);
    if (!list)
        return std::nullopt;
    if (list->size() < 2)
        throw NutrientAmountException(QStringLiteral("\"%1\" has no amount").arg(key));
    const Value& amount = list->at(1);
    if (!amount.isInt() && !amount.isDouble())
        throw NutrientAmountException(QStringLiteral("the amount of \"%1\" must be a number, found a %2")
                                          .arg(key, Value::kindName(amount.kind())));
    const double value = amount.isInt() ? static_cast<double>(amount.toInt()) : amount.toDouble();
    return NutrientData(nutrientLevel(list->front()), value);
}

NutrientInformation nutrientInformation(const ValueMap& map) {
    const ProductAnswerReader reader(map);
    return {.fat = nutrient(reader, QStringLiteral("fat")),
            .salt = nutrient(reader, QStringLiteral("salt")),
            .saturatedFat = nutrient(reader, QStringLiteral("saturated-fat")),
            .sugars = nutrient(reader, QStringLiteral("sugars"))};
}

std::shared_ptr<const Product> foodProduct(const ProductCommon& common, const ValueMap& information) {
    const ProductAnswerReader reader(information);
    reader.optionalBool(QStringLiteral("hasOpenBeautyFactsTag"));
    reader.optionalBool(QStringLiteral("hasNonFoodProductsTag"));
    // Only groups 1 to 4 are kept, so a novaGroup of 0 or 5 is dropped as none and does not fail
    // the mapping.
    const std::optional<qint64> novaGroup = reader.optionalWholeNumber(QStringLiteral("novaGroup"));
    const std::optional<ValueMap> nutrients = reader.optionalMap(QStringLiteral("nutrientInformation"));
    FoodProductDetails details{
        .ingredientsList = reader.optionalText(QStringLiteral("ingredientList")),
        .ingredientListWithAllergens = reader.optionalText(QStringLiteral("ingredientListWithAllergens")),
        .allergenList = reader.optionalText(QStringLiteral("allergenList")),
        .nutriScore = grade(reader.optionalText(QStringLiteral("nutriScore"))),
        .novaGroup = novaGroup && *novaGroup >= 1 && *novaGroup <= 4 ? novaGroup : std::nullopt,
        .ecoScore = grade(reader.optionalText(QStringLiteral("ecoScore"))),
        .nutrientInformation = {},
        .veganInfo = reader.optionalText(QStringLiteral("veganInfo")),
        .vegetarianInfo = reader.optionalText(QStringLiteral("vegetarianInfo")),
    };
    // The other food fields are read first, so their reading errors are thrown before a missing
    // nutrient block is reported.
    if (!nutrients)
        throw MalformedMapException(QStringLiteral("A food product needs \"nutrientInformation\""));
    details.nutrientInformation = nutrientInformation(*nutrients);
    return std::make_shared<FoodProduct>(common, std::move(details));
}

std::shared_ptr<const Product> cosmeticProduct(const ProductCommon& common, const ValueMap& information) {
    const ProductAnswerReader reader(information);
    // A missing ingredient list becomes an empty string, because the cosmetic details need a value
    // there.
    return std::make_shared<CosmeticProduct>(
        common, CosmeticProductDetails{
                    .ingredientsList = reader.optionalText(QStringLiteral("ingredientList")).value_or(QString()),
                    .ingredientListWithAllergens = reader.optionalText(QStringLiteral("ingredientListWithAllergens")),
                    .allergenList = reader.optionalText(QStringLiteral("allergenList")),
                    .veganInfo = reader.optionalText(QStringLiteral("veganInfo")),
                    .vegetarianInfo = reader.optionalText(QStringLiteral("vegetarianInfo")),
                    .periodAfterOpeningMonths = reader.optionalWholeNumber(QStringLiteral("paoInMonths")),
                });
}

}  // namespace

ClassicProductAnswer mapClassicProduct(const ValueMap& answer, const std::shared_ptr<const Barcode>& barcode,
                                       const DateTime& now) {
    const ProductAnswerReader reader(answer);
    // These reads only validate. Their results, including the quota inside the EAN block, are
    // discarded, but a bad value still fails the mapping.
    reader.requiredText(QStringLiteral("ean"));
    reader.optionalText(QStringLiteral("marketPlaceUrl"));
    const QString fromApi = reader.requiredText(QStringLiteral("fromApi"));
    const std::optional<ValueMap> ean = reader.optionalMap(QStringLiteral("eanSearchInformation"));
    const std::optional<ValueMap> food = reader.optionalMap(QStringLiteral("openFoodFactsInformation"));
    const std::optional<ValueMap> beauty = reader.optionalMap(QStringLiteral("openBeautyFactsInformation"));
    if (ean)
        ProductAnswerReader(*ean).optionalText(QStringLiteral("quota"));

    const ProductCommon common{
        .id = barcode->id(),
        .code = barcode->message(),
        .productName = reader.optionalText(QStringLiteral("name")),
        .categoryId = reader.optionalText(QStringLiteral("categoryId")),
        .categoryName = reader.optionalText(QStringLiteral("categoryName")),
        .issuingCountry = reader.optionalText(QStringLiteral("issuingCountry")),
        .brand = reader.optionalText(QStringLiteral("brand")),
        .creationDate = now,
        .lastUpdateDate = now,
    };
    const std::optional<QString> image = reader.optionalText(QStringLiteral("image"));

    ClassicProductAnswer result;
    // Each source needs its own block. For example, "OpenFood" without "openFoodFactsInformation"
    // throws the response error for this barcode, even if another block is present.
    if (fromApi == QLatin1String("EAN")) {
        if (!ean)
            throw InvalidFormatApiProductResponseError(barcode);
        result.product = std::make_shared<UncategorizedProduct>(common);
    } else if (fromApi == QLatin1String("OpenFood")) {
        if (!food)
            throw InvalidFormatApiProductResponseError(barcode);
        result.product = foodProduct(common, *food);
    } else if (fromApi == QLatin1String("OpenBeauty")) {
        if (!beauty)
            throw InvalidFormatApiProductResponseError(barcode);
        result.product = cosmeticProduct(common, *beauty);
    } else {
        // Any other source value is a malformed answer, and the message carries that value.
        throw MalformedMapException(QStringLiteral("Unknown \"fromApi\": ") + fromApi);
    }

    if (image) {
        // AbortOnBase64DecodingErrors makes an invalid character fail the decoding instead of
        // being skipped. toLatin1 maps any character outside Latin-1 to a byte that then fails the
        // check.
        auto decoded = QByteArray::fromBase64Encoding(image->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            throw MalformedMapException(QStringLiteral("\"image\" is not Base64"));
        result.picture = *decoded;
    }
    return result;
}
