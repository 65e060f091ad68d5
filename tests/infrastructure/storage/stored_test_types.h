#pragma once

#include "fakes/sample_code.h"
#include "infrastructure/storage/stored_code_types.h"
#include "infrastructure/storage/stored_product_types.h"
#include "sample_barcode.h"
#include "sample_product.h"

namespace test {

// The stores' tables with the test records: SampleCode as "text", SampleBarcode under every
// barcode name, SampleProduct for two product tags.
inline StoredCodeTypes storedTestTypes() {
    const StoredCodeType barcode{
        .fromFields = &SampleBarcode::fromFields,
        .productOf = [](const CodeObject& code) { return static_cast<const SampleBarcode&>(code).product(); },
        .withProduct = [](const CodeObject& code, std::shared_ptr<const ProductRecord> product)
            -> std::shared_ptr<const CodeObject> {
            return static_cast<const SampleBarcode&>(code).withProduct(std::move(product));
        }};
    return StoredCodeTypes({{QStringLiteral("text"), {.fromFields = &SampleCode::fromFields}},
                            {QStringLiteral("productBarcode"), barcode},
                            {QStringLiteral("barcodeEan13"), barcode}});
}

inline StoredProductTypes storedTestProductTypes() {
    // Like the real one, the uncategorised variant keeps only the base fields.
    const auto uncategorized = [](const BoxProduct& stored) {
        BoxProduct base = stored;
        base.productType = QStringLiteral("uncategorized_product");
        base.fields = {};
        return SampleProduct::fromBox(base);
    };
    return StoredProductTypes({{QStringLiteral("food_product"), &SampleProduct::fromBox},
                               {QStringLiteral("uncategorized_product"), uncategorized}});
}

}  // namespace test
