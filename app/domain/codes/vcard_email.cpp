/*
 * Converts a vCard e-mail to and from a value map with the keys "address" and "type", both read as
 * optional.
 */
#include "domain/codes/vcard_email.h"

#include "domain/codes/field_reader.h"

namespace {

const QString addressKey = QStringLiteral("address");
const QString typeKey = QStringLiteral("type");

}  // namespace

ValueMap VCardEmail::serializeFields() const { return {{addressKey, address}, {typeKey, type}}; }

VCardEmail VCardEmail::fromFields(const ValueMap& fields) {
    const FieldReader reader(fields);
    return {reader.optionalText(addressKey), reader.optionalText(typeKey)};
}
