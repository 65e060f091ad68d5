/*
 * Picks the builder for a barcode's product from the product's exact dynamic type. Each builder's
 * static_cast to its product class depends on that choice being correct.
 */
#include "ui/products/view_product_factory.h"

#include "domain/codes/barcode.h"
#include "domain/products/cosmetic_product.h"
#include "domain/products/e_commerce_product.h"
#include "domain/products/food_product.h"
#include "ui/products/view_barcode_cosmetic_product.h"
#include "ui/products/view_barcode_e_commerce_product.h"
#include "ui/products/view_barcode_food_product.h"
#include "ui/products/view_barcode_uncategorized_product.h"

#include <stdexcept>
#include <typeinfo>

std::shared_ptr<const ViewBarcodeProduct> ViewProductFactory::execute(const std::shared_ptr<const Barcode>& barcode,
                                                                      CodeObjectDataSource dataSource) const {
    // No builder can work without a product, so this throws before the product is ever
    // dereferenced.
    if (!barcode->product())
        throw std::invalid_argument("Barcode has no product");
    // typeid compares exact types, so a subclass of any of these product classes falls through to
    // the uncategorised record.
    const std::type_info& kind = typeid(*barcode->product());
    if (kind == typeid(ECommerceProduct))
        return ViewBarcodeECommerceProduct::fromECommerceProduct(barcode, dataSource);
    if (kind == typeid(FoodProduct))
        return ViewBarcodeFoodProduct::fromFoodProduct(barcode, dataSource);
    if (kind == typeid(CosmeticProduct))
        return ViewBarcodeCosmeticProduct::fromCosmeticProduct(barcode, dataSource);
    return ViewBarcodeUncategorizedProduct::fromUncategorizedProduct(barcode, dataSource);
}
