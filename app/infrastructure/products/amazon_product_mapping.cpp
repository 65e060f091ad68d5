/*
 * Maps a marketplace lookup answer into an ECommerceProduct plus the address of its main picture.
 * Shared fields come from the barcode and the answer, both dates are set to the given time, and
 * prices, rating, images, sellers and description fill the details. Some fields are read only so
 * that a reading error in them fails the whole mapping.
 */
#include "infrastructure/products/amazon_product_mapping.h"

#include "domain/products/e_commerce_product.h"
#include "infrastructure/products/product_answer_reader.h"

namespace {

// A missing "images" list gives null rather than an empty list; each entry becomes one variant, in
// order.
std::optional<std::vector<ImageVariant>> imageVariants(const ProductAnswerReader& reader) {
    const std::optional<std::vector<ValueMap>> images = reader.optionalMapList(QStringLiteral("images"));
    if (!images)
        return std::nullopt;
    std::vector<ImageVariant> variants;
    for (const ValueMap& image : *images) {
        const ProductAnswerReader imageReader(image);
        // An image's "variant" may be absent and then stays empty.
        variants.emplace_back(imageReader.requiredText(QStringLiteral("url")),
                              imageReader.optionalText(QStringLiteral("variant")));
    }
    return variants;
}

// Sellers that lack a name, a price or a symbol are left out.
std::vector<MoreSellersNew> sellers(const ProductAnswerReader& reader) {
    std::vector<MoreSellersNew> sellers;
    for (const ValueMap& seller : reader.optionalMapList(QStringLiteral("moreSellersNew")).value_or(std::vector<ValueMap>{})) {
        const ProductAnswerReader sellerReader(seller);
        const std::optional<QString> name = sellerReader.optionalText(QStringLiteral("name"));
        const std::optional<double> price = sellerReader.optionalNumber(QStringLiteral("price"));
        const std::optional<QString> symbol = sellerReader.optionalText(QStringLiteral("symbol"));
        // A partial seller entry is skipped silently, not treated as an error.
        if (name && price && symbol)
            sellers.emplace_back(*name, *price, *symbol);
    }
    return sellers;
}

}  // namespace

AmazonProductAnswer mapAmazonProduct(const ValueMap& answer, const std::shared_ptr<const Barcode>& barcode,
                                     const DateTime& now) {
    const ProductAnswerReader reader(answer);
    // These results are discarded. The reads only check that the fields exist or have the right
    // kind, so a bad value still fails the mapping.
    reader.requiredText(QStringLiteral("ean"));
    reader.optionalBool(QStringLiteral("mainIsNew"));
    reader.optionalBool(QStringLiteral("secondaryIsNew"));
    reader.optionalText(QStringLiteral("amazonUrl"));
    const std::optional<QString> primaryImage = reader.optionalText(QStringLiteral("primaryImage"));

    const ProductCommon common{
        .id = barcode->id(),
        .code = barcode->message(),
        .productName = reader.requiredText(QStringLiteral("name")),
        .issuingCountry = reader.optionalText(QStringLiteral("country")),
        .brand = reader.optionalText(QStringLiteral("brand")),
        .creationDate = now,
        .lastUpdateDate = now,
    };
    ECommerceProductDetails details{
        .imageVariants = imageVariants(reader),
        .rating = reader.optionalNumber(QStringLiteral("rating")),
        .mainPrice = reader.optionalNumber(QStringLiteral("mainPrice")),
        .mainPriceOriginal = reader.optionalNumber(QStringLiteral("mainPriceOriginal")),
        .mainPriceDiscount = reader.optionalNumber(QStringLiteral("mainPriceDiscount")),
        .mainPriceCurrency = reader.optionalText(QStringLiteral("mainPriceSymbol")),
        .secondaryPrice = reader.optionalNumber(QStringLiteral("secondaryPrice")),
        .secondaryPriceCurrency = reader.optionalText(QStringLiteral("secondarySymbol")),
        .moreSellersNew = sellers(reader),
        .description = reader.optionalTextList(QStringLiteral("description")),
    };
    // The picture address is wrapped in a QUrl as given. An absent "primaryImage" gives no
    // address.
    return {std::make_shared<ECommerceProduct>(common, std::move(details)),
            primaryImage ? std::optional<QUrl>(QUrl(*primaryImage)) : std::nullopt};
}
