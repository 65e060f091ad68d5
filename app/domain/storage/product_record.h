#pragma once

#include "core/time/date_time.h"
#include "core/values/value.h"
#include "domain/codes/uuid.h"

#include <QString>

#include <optional>

// The product data of a retail barcode as the stores keep it: the fields every product has, its
// product type tag and its variant's own fields as a flat map.
class ProductRecord {
public:
    virtual ~ProductRecord() = default;

    virtual const Uuid& id() const = 0;
    virtual const QString& code() const = 0;
    virtual const std::optional<QString>& productName() const = 0;
    virtual const std::optional<QString>& categoryId() const = 0;
    virtual const std::optional<QString>& categoryName() const = 0;
    virtual const std::optional<QString>& issuingCountry() const = 0;
    virtual const std::optional<QString>& brand() const = 0;
    virtual const DateTime& creationDate() const = 0;
    virtual const DateTime& lastUpdateDate() const = 0;

    // The product type tag: "ecommerce_product", "food_product", "cosmetic_product" or
    // "uncategorized_product".
    virtual QString productType() const = 0;
    // The variant's own fields only, under their names.
    virtual ValueMap serializeFields() const = 0;
};
