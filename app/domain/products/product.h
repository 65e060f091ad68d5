#pragma once

#include "core/time/date_time.h"
#include "core/values/value.h"
#include "domain/codes/uuid.h"
#include "domain/products/product_common.h"
#include "domain/products/product_type.h"

#include <QString>

#include <optional>

// Product data found for a retail barcode, in one variant per product database. Immutable.
// Equal when of the same variant with equal property lists.
class Product {
public:
    virtual ~Product() = default;

    const Uuid& id() const { return id_; }
    const QString& code() const { return code_; }
    const std::optional<QString>& productName() const { return productName_; }
    const std::optional<QString>& categoryId() const { return categoryId_; }
    const std::optional<QString>& categoryName() const { return categoryName_; }
    const std::optional<QString>& issuingCountry() const { return issuingCountry_; }
    const std::optional<QString>& brand() const { return brand_; }
    const DateTime& creationDate() const { return creationDate_; }
    const DateTime& lastUpdateDate() const { return lastUpdateDate_; }

    virtual ProductType productType() const = 0;
    // The variant's own fields, under their names, in declaration order; absent ones as null.
    virtual ValueMap serializeFields() const = 0;

    // The values of serializeFields(), then the nine common fields.
    ValueList props() const;
    bool equals(const Product& other) const;
    size_t hash() const;

protected:
    explicit Product(const ProductCommon& common);

private:
    Uuid id_;
    QString code_;
    std::optional<QString> productName_;
    std::optional<QString> categoryId_;
    std::optional<QString> categoryName_;
    std::optional<QString> issuingCountry_;
    std::optional<QString> brand_;
    DateTime creationDate_;
    DateTime lastUpdateDate_;
};

bool operator==(const Product& left, const Product& right);
