#pragma once

#include "domain/codes/code_object.h"
#include "domain/codes/code_object_common.h"
#include "domain/storage/product_record.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

// How the stores handle the records of one stored type name.
struct StoredCodeType {
    using FromFields = std::function<std::shared_ptr<const CodeObject>(const CodeObjectCommon& common,
                                                                       const QString& message, const ValueMap& fields)>;
    using ProductOf = std::function<std::shared_ptr<const ProductRecord>(const CodeObject& code)>;
    using WithProduct = std::function<std::shared_ptr<const CodeObject>(const CodeObject& code,
                                                                        std::shared_ptr<const ProductRecord> product)>;

    // Rebuilds a record from its stored common fields, payload and flat map.
    FromFields fromFields;
    // For records that keep product data apart from their flat map (barcodes): the product they
    // carry, or null; and a copy of the record carrying the given product.
    ProductOf productOf = {};
    WithProduct withProduct = {};
};

// The record types that the stores rebuild, by stored type name; each record type is one entry.
class StoredCodeTypes {
public:
    explicit StoredCodeTypes(QHash<QString, StoredCodeType> types) : types_(std::move(types)) {}

    // The app's record types.
    static StoredCodeTypes app();

    // The entry of the stored type name; a name without an entry falls back to "text". Throws
    // BoxReadException when neither has one.
    const StoredCodeType& forName(const QString& name) const;
    // Whether records of the record's type carry product data.
    bool carriesProduct(const CodeObject& code) const;
    // The product that the record carries, or null.
    std::shared_ptr<const ProductRecord> productOf(const CodeObject& code) const;
    // A copy of the record carrying the product.
    std::shared_ptr<const CodeObject> withProduct(const CodeObject& code, std::shared_ptr<const ProductRecord> product) const;

private:
    const StoredCodeType* find(const CodeObject& code) const;

    QHash<QString, StoredCodeType> types_;
};
