/*
 * Converts one other seller's offer to and from its map through FieldReader. All three fields are
 * required, so a missing one fails the offer and, through optionalRecords, the whole list.
 */
#include "domain/products/more_sellers_new.h"

#include "domain/codes/field_reader.h"

namespace {

const QString sellerNameKey = QStringLiteral("sellerName");
const QString priceKey = QStringLiteral("price");
const QString symbolKey = QStringLiteral("symbol");

}  // namespace

MoreSellersNew MoreSellersNew::fromFields(const ValueMap& fields) {
    const FieldReader reader(fields);
    // The price must be a decimal, and the seller name and symbol must be texts.
    return MoreSellersNew(reader.requiredText(sellerNameKey), reader.requiredDecimal(priceKey),
                          reader.requiredText(symbolKey));
}

ValueMap MoreSellersNew::serializeFields() const {
    return {{sellerNameKey, sellerName_}, {priceKey, price_}, {symbolKey, symbol_}};
}
