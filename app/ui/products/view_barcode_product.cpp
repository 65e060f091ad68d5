/*
 * Supplies the parts that every product view record shares, taking them from the barcode's
 * attached product rather than from the scanned message. props appends the images, name and brand
 * to the barcode's values.
 */
#include "ui/products/view_barcode_product.h"

#include "domain/codes/barcode.h"
#include "domain/products/product.h"

ValueList ViewBarcodeProduct::props() const {
    ValueList props = ViewBarcode::props();
    props.insert(props.end(), {Value(content_.images), content_.productName, content_.brand});
    return props;
}

ViewCodeObjectHeader ViewBarcodeProduct::productHeader(const Barcode& barcode, CodeObjectDataSource dataSource) {
    const Product& product = *barcode.product();
    // The product's code replaces the barcode message as the digits, and the product's id and
    // creation date overwrite the header's.
    ViewCodeObjectHeader header = ViewBarcode::header(barcode, dataSource, product.code());
    header.id = product.id();
    header.creationDate = product.creationDate();
    return header;
}

ViewBarcodeContent ViewBarcodeProduct::productBarcodeContent(const Barcode& barcode) {
    // Product records always report the lookup as answered.
    return ViewBarcode::content(barcode, barcode.product()->code(), true);
}

ViewProductContent ViewBarcodeProduct::productContent(const Product& product, QStringList images) {
    return ViewProductContent{.images = std::move(images), .productName = product.productName(), .brand = product.brand()};
}
