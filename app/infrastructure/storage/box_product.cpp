/*
 * Converts a product to and from its stored form: fromProduct flattens a Product into the struct,
 * write puts a field-count byte and then each field under its numbered tag, and read takes the
 * fields back through StoredFields. The identifier, type, code, field map and both dates are read
 * as required, and the five descriptive texts as optional.
 */
#include "infrastructure/storage/box_product.h"

#include "infrastructure/storage/binary_writer.h"
#include "infrastructure/storage/stored_fields.h"

namespace {

// Each field's tag is its position here, and fieldCount, one past the last, is what write puts
// first and what read expects. Inserting or reordering entries changes the tags that already
// stored products are read back by.
enum Field : quint8 {
    idField,
    productTypeField,
    codeField,
    productNameField,
    categoryIdField,
    categoryNameField,
    issuingCountryField,
    brandField,
    fieldsField,
    creationDateField,
    lastUpdateDateField,
    fieldCount
};

}  // namespace

BoxProduct BoxProduct::fromProduct(const Product& product) {
    return {product.id().value(),
            ProductTypes::toString(product.productType()),
            product.code(),
            product.productName(),
            product.categoryId(),
            product.categoryName(),
            product.issuingCountry(),
            product.brand(),
            product.serializeFields(),
            product.creationDate(),
            product.lastUpdateDate()};
}

void BoxProduct::write(BinaryWriter& writer) const {
    writer.writeByte(fieldCount);
    writer.writeField(idField, id);
    writer.writeField(productTypeField, productType);
    writer.writeField(codeField, code);
    writer.writeField(productNameField, productName);
    writer.writeField(categoryIdField, categoryId);
    writer.writeField(categoryNameField, categoryName);
    writer.writeField(issuingCountryField, issuingCountry);
    writer.writeField(brandField, brand);
    writer.writeField(fieldsField, fields);
    writer.writeField(creationDateField, creationDate);
    writer.writeField(lastUpdateDateField, lastUpdateDate);
}

BoxProduct BoxProduct::read(BinaryReader& reader) {
    const StoredFields stored(reader, QStringLiteral("BoxProduct"), fieldCount);
    return {stored.requiredText(idField),
            stored.requiredText(productTypeField),
            stored.requiredText(codeField),
            stored.optionalText(productNameField),
            stored.optionalText(categoryIdField),
            stored.optionalText(categoryNameField),
            stored.optionalText(issuingCountryField),
            stored.optionalText(brandField),
            stored.requiredMap(fieldsField),
            stored.requiredDateTime(creationDateField),
            stored.requiredDateTime(lastUpdateDateField)};
}
