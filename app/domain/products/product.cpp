/*
 * Builds the common product fields, filling absent dates from the clock. It gives every variant
 * equality and hashing over one flat value list that puts the variant's own fields before the
 * common ones.
 */
#include "domain/products/product.h"

#include "core/time/clock.h"

#include <typeinfo>

Product::Product(const ProductCommon& common)
    : id_(common.id),
      code_(common.code),
      productName_(common.productName),
      categoryId_(common.categoryId),
      categoryName_(common.categoryName),
      issuingCountry_(common.issuingCountry),
      brand_(common.brand),
      creationDate_(common.creationDate ? *common.creationDate : Clock::current().now()),
      lastUpdateDate_(common.lastUpdateDate ? *common.lastUpdateDate : Clock::current().now()) {}

ValueList Product::props() const {
    ValueList list;
    for (const auto& [key, value] : serializeFields())
        list.push_back(value);
    list.insert(list.end(), {Value(id_.value()), Value(code_), Value(productName_), Value(categoryId_),
                             Value(categoryName_), Value(issuingCountry_), Value(brand_), Value(creationDate_),
                             Value(lastUpdateDate_)});
    return list;
}

bool Product::equals(const Product& other) const {
    // The typeid check keeps two different variants whose value lists happen to match from
    // comparing equal.
    return typeid(*this) == typeid(other) && props() == other.props();
}

size_t Product::hash() const {
    return hashValues(props());
}

bool operator==(const Product& left, const Product& right) {
    return left.equals(right);
}
