/*
 * Holds a phone number record with a single required text field. The constructor builds a "tel:"
 * payload when no message is given. The app link is always rebuilt from the stored number, so it
 * does not follow a custom message.
 */
#include "domain/codes/phone_code.h"

#include "domain/codes/field_reader.h"

namespace {

const QString phoneNumberKey = QStringLiteral("phoneNumber");

// No trimming or escaping is applied. For example, +12 345 gives tel:+12 345 with the blank kept.
QString telLink(const QString& phoneNumber) { return QStringLiteral("tel:") + phoneNumber; }

}  // namespace

PhoneCode::PhoneCode(const CodeObjectCommon& common, QString phoneNumber, std::optional<QString> message)
    : CodeObjectType(common, message ? *message : telLink(phoneNumber)), phoneNumber_(std::move(phoneNumber)) {}

std::shared_ptr<const PhoneCode> PhoneCode::fromFields(const CodeObjectCommon& common, const QString& message,
                                                       const ValueMap& fields) {
    // A missing, null or non-text number throws MalformedMapException.
    return std::make_shared<PhoneCode>(common, FieldReader(fields).requiredText(phoneNumberKey), message);
}

ValueMap PhoneCode::serializeFields() const { return {{phoneNumberKey, phoneNumber_}}; }

QString PhoneCode::serializeCodeObjectDataType() const { return QStringLiteral("phoneNumber"); }

// Without a custom title, the raw number is shown.
QString PhoneCode::title() const { return customTitle().value_or(phoneNumber_); }

std::optional<QString> PhoneCode::urlSchema() const { return telLink(phoneNumber_); }

ValueList PhoneCode::contentProps() const { return {phoneNumber_}; }
