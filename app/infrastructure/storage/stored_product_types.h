#pragma once

#include "domain/storage/product_record.h"
#include "infrastructure/storage/box_product.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

// The product variants that the stores rebuild, by product type tag; each variant is one entry: its
// constructor from the stored base fields and its own flat map.
class StoredProductTypes {
public:
    using FromFields = std::function<std::shared_ptr<const ProductRecord>(const BoxProduct& stored)>;

    explicit StoredProductTypes(QHash<QString, FromFields> types) : types_(std::move(types)) {}

    // The app's product variants.
    static StoredProductTypes app();

    // The constructor of the tag; a tag without an entry falls back to "uncategorized_product".
    // Throws BoxReadException when neither has one.
    const FromFields& forName(const QString& productType) const;

private:
    QHash<QString, FromFields> types_;
};
