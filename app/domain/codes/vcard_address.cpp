/*
 * Converts a vCard address to and from a value map under six keys, and renders it as one readable
 * line.
 */
#include "domain/codes/vcard_address.h"

#include "domain/codes/field_reader.h"

#include <QStringList>

namespace {

const QString streetKey = QStringLiteral("street");
const QString typeKey = QStringLiteral("type");
const QString zipCodeKey = QStringLiteral("zipCode");
const QString cityKey = QStringLiteral("city");
const QString stateKey = QStringLiteral("state");
const QString countryKey = QStringLiteral("country");

}  // namespace

QString VCardAddress::toReadableString() const {
    QStringList parts;
    // The type is left out of the parts. Given street "Main St" and city "Oslo", with the rest
    // absent, the result is "Main St, Oslo".
    for (const auto* part : {&street, &zipCode, &city, &state, &country})
        if (*part && !(*part)->isEmpty())
            parts.append(**part);
    return parts.join(QStringLiteral(", "));
}

ValueMap VCardAddress::serializeFields() const {
    return {{streetKey, street}, {typeKey, type},   {zipCodeKey, zipCode},
            {cityKey, city},     {stateKey, state}, {countryKey, country}};
}

VCardAddress VCardAddress::fromFields(const ValueMap& fields) {
    const FieldReader reader(fields);
    // The values follow the member order street, type, zipCode, city, state, country, which
    // aggregate initialisation relies on.
    return {reader.optionalText(streetKey), reader.optionalText(typeKey),  reader.optionalText(zipCodeKey),
            reader.optionalText(cityKey),   reader.optionalText(stateKey), reader.optionalText(countryKey)};
}
