/*
 * Builds MECARD contact records from typed fields or a stored map, and turns them back into that
 * map. A constructor call without a message writes a payload that carries only the first entry of
 * each list, while the record keeps every entry. As a result, serializeFields and contentProps can
 * hold more than the payload shows. fromFields reads every key as optional and always passes its
 * message on, so that text stays the payload. isLaunchable and title decide from the fields alone.
 */
#include "domain/codes/contact_code.h"

#include "domain/codes/docomo_escaping.h"

#include "domain/codes/field_reader.h"

namespace {

const QString namesKey = QStringLiteral("names");
const QString pronunciationKey = QStringLiteral("pronunciation");
const QString phoneNumbersKey = QStringLiteral("phoneNumbers");
const QString emailsKey = QStringLiteral("emails");
const QString addressesKey = QStringLiteral("addresses");
const QString noteKey = QStringLiteral("note");
const QString orgKey = QStringLiteral("org");
const QString birthdayKey = QStringLiteral("birthday");
const QString urlsKey = QStringLiteral("urls");

bool hasEntries(const std::optional<QStringList>& list) { return list && !list->isEmpty(); }

// Escapes backslash, ";", "," and ":" in the value and closes the field with ";". For example,
// ("ORG:", "A;B") gives "ORG:A\;B;".
QString field(const char* name, const QString& value) {
    return QString::fromLatin1(name) + docomoEscaped(value, u"\\;,:") + QLatin1Char(';');
}

// An empty first entry leaves only the field's ";".
QString firstField(const char* name, const std::optional<QStringList>& list) {
    // An absent list and an empty list both add nothing.
    if (!hasEntries(list))
        return {};
    return list->first().isEmpty() ? QStringLiteral(";") : field(name, list->first());
}

// Fields follow a fixed order: N, SOUND, TEL, EMAIL, ADR, ORG, BDAY, NOTE, URL. The birthday is
// written as yyyyMMdd, for example "BDAY:19900131;".
QString payload(const ContactCode::Fields& fields) {
    // Absent names become a single " ", and an empty first name is also written as " ". The N
    // field is therefore left out only when names is a present but empty list.
    const QStringList names = fields.names.value_or(QStringList{QStringLiteral(" ")});
    QString text = QStringLiteral("MECARD:");
    if (!names.isEmpty())
        text += field("N:", names.first().isEmpty() ? QStringLiteral(" ") : names.first());
    if (fields.pronunciation)
        text += field("SOUND:", *fields.pronunciation);
    text += firstField("TEL:", fields.phoneNumbers);
    text += firstField("EMAIL:", fields.emails);
    text += firstField("ADR:", fields.addresses);
    if (fields.org)
        text += field("ORG:", *fields.org);
    if (fields.birthday)
        text += field("BDAY:", fields.birthday->format(QStringLiteral("yyyyMMdd")));
    if (fields.note)
        text += field("NOTE:", *fields.note);
    text += firstField("URL:", fields.urls);
    return text;
}

}  // namespace

ContactCode::ContactCode(const CodeObjectCommon& common, Fields fields, std::optional<QString> message)
    : CodeObjectType(common, message ? *message : payload(fields)), fields_(std::move(fields)) {}

std::shared_ptr<const ContactCode> ContactCode::fromFields(const CodeObjectCommon& common, const QString& message,
                                                           const ValueMap& fields) {
    const FieldReader reader(fields);
    return std::make_shared<ContactCode>(
        common,
        Fields{reader.optionalTextList(namesKey), reader.optionalText(pronunciationKey),
               reader.optionalTextList(phoneNumbersKey), reader.optionalTextList(emailsKey),
               reader.optionalTextList(addressesKey), reader.optionalText(noteKey), reader.optionalText(orgKey),
               reader.optionalDateTime(birthdayKey), reader.optionalTextList(urlsKey)},
        message);
}

// Any present single-text field counts even when it is empty, while a list counts only when it has
// at least one entry.
bool ContactCode::isLaunchable() const {
    return fields_.pronunciation || fields_.note || fields_.org || fields_.birthday || hasEntries(fields_.names) ||
           hasEntries(fields_.phoneNumbers) || hasEntries(fields_.emails) || hasEntries(fields_.addresses) ||
           hasEntries(fields_.urls);
}

ValueMap ContactCode::serializeFields() const {
    return {{namesKey, fields_.names},   {pronunciationKey, fields_.pronunciation},
            {phoneNumbersKey, fields_.phoneNumbers}, {emailsKey, fields_.emails},
            {addressesKey, fields_.addresses}, {noteKey, fields_.note},
            {orgKey, fields_.org},       {birthdayKey, fields_.birthday},
            {urlsKey, fields_.urls}};
}

QString ContactCode::serializeCodeObjectDataType() const { return QStringLiteral("contact"); }

// Falls back from the custom title to the first name, then the first address, then a fixed label.
// A present but empty first name still wins.
QString ContactCode::title() const {
    if (customTitle())
        return *customTitle();
    if (hasEntries(fields_.names))
        return fields_.names->first();
    if (hasEntries(fields_.addresses))
        return fields_.addresses->first();
    return QStringLiteral("QR MeCard");
}

ValueList ContactCode::contentProps() const {
    return {fields_.names, fields_.pronunciation, fields_.phoneNumbers, fields_.emails, fields_.addresses,
            fields_.note,  fields_.org,           fields_.birthday,     fields_.urls};
}
