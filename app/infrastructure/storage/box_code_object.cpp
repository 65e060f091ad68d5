/*
 * Converts code records to and from their stored form. write puts the field count first and then
 * each field behind its number from Field. read gives the reader to StoredFields with the same
 * count and picks each field out by number. These numbers are part of the stored format, so
 * renumbering Field changes how records already on disk are decoded.
 */
#include "infrastructure/storage/box_code_object.h"

#include "domain/codes/code_object.h"
#include "infrastructure/storage/binary_writer.h"
#include "infrastructure/storage/stored_fields.h"

namespace {

// The numbers run from 0, and fieldCount, which is 10, is the count written ahead of the fields. A
// field added before fieldCount raises that count too.
enum Field : quint8 {
    idField,
    typeField,
    customTitleField,
    messageField,
    fieldsField,
    styleField,
    creationDateField,
    lastUpdateDateField,
    encodingTypeField,
    isFavoriteField,
    fieldCount
};

}  // namespace

BoxCodeObject BoxCodeObject::fromCodeObject(const CodeObject& code, std::optional<DateTime> lastUpdateDate) {
    return {code.id().value(),
            code.serializeCodeObjectDataType(),
            code.customTitle(),
            code.message(),
            code.serializeFields(),
            BoxCodeObjectStyle::fromCodeObjectStyle(code.codeObjectStyle()),
            code.creationDate(),
            lastUpdateDate.value_or(code.lastUpdateDate()),
            EncodingTypes::toString(code.encodingType()),
            code.isFavorite()};
}

void BoxCodeObject::write(BinaryWriter& writer) const {
    writer.writeByte(fieldCount);
    writer.writeField(idField, id);
    writer.writeField(typeField, type);
    writer.writeField(customTitleField, customTitle);
    writer.writeField(messageField, message);
    writer.writeField(fieldsField, fields);
    // The style is not a plain value. It goes through writeField's record branch and is written
    // with its own type id, and read takes it back with requiredRecord.
    writer.writeField(styleField, style);
    writer.writeField(creationDateField, creationDate);
    writer.writeField(lastUpdateDateField, lastUpdateDate);
    writer.writeField(encodingTypeField, encodingType);
    writer.writeField(isFavoriteField, isFavorite);
}

BoxCodeObject BoxCodeObject::read(BinaryReader& reader) {
    const StoredFields stored(reader, QStringLiteral("BoxCodeObject"), fieldCount);
    // The title and encoding type are read with optionalText, so they may be missing. The id,
    // type, message, content map, style and both dates are required.
    return {stored.requiredText(idField),
            stored.requiredText(typeField),
            stored.optionalText(customTitleField),
            stored.requiredText(messageField),
            stored.requiredMap(fieldsField),
            stored.requiredRecord<BoxCodeObjectStyle>(styleField),
            stored.requiredDateTime(creationDateField),
            stored.requiredDateTime(lastUpdateDateField),
            stored.optionalText(encodingTypeField),
            stored.flag(isFavoriteField)};
}
