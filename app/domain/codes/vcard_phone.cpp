/*
 * Converts a vCard phone to and from a value map with the keys "number" and "type", both read as
 * optional.
 */
#include "domain/codes/vcard_phone.h"

#include "domain/codes/field_reader.h"

namespace {

const QString numberKey = QStringLiteral("number");
const QString typeKey = QStringLiteral("type");

}  // namespace

ValueMap VCardPhone::serializeFields() const { return {{numberKey, number}, {typeKey, type}}; }

VCardPhone VCardPhone::fromFields(const ValueMap& fields) {
    const FieldReader reader(fields);
    return {reader.optionalText(numberKey), reader.optionalText(typeKey)};
}
