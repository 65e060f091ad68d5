#pragma once

#include "core/time/date_time.h"
#include "core/values/value.h"
#include "domain/products/product.h"
#include "infrastructure/storage/box_adapter.h"

#include <QString>

#include <optional>

class BinaryReader;
class BinaryWriter;

// The product data of a scanned barcode as the product box keeps it.
struct BoxProduct {
    QString id;
    // "ecommerce_product", "food_product", "cosmetic_product" or "uncategorized_product".
    QString productType;
    QString code;
    std::optional<QString> productName;
    std::optional<QString> categoryId;
    std::optional<QString> categoryName;
    std::optional<QString> issuingCountry;
    std::optional<QString> brand;
    // The variant's own fields; empty for an uncategorised product.
    ValueMap fields;
    DateTime creationDate;
    DateTime lastUpdateDate;

    static BoxProduct fromProduct(const Product& product);

    void write(BinaryWriter& writer) const;
    static BoxProduct read(BinaryReader& reader);
};

using BoxProductAdapter = RecordBoxAdapter<BoxProduct, 26>;
