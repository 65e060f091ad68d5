/*
 * Stores a Viber phone number and turns it into the app's add-contact link. That link is the
 * payload when no message is given, and it is also the action's app link.
 */
#include "domain/codes/viber_code.h"

#include "domain/codes/field_reader.h"

namespace {

const QString phoneNumberKey = QStringLiteral("phoneNumber");

}  // namespace

ViberCode::ViberCode(const CodeObjectCommon& common, QString phoneNumber, std::optional<QString> message)
    : CodeObjectType(common, message ? *message : prefix + phoneNumber), phoneNumber_(std::move(phoneNumber)) {}

std::shared_ptr<const ViberCode> ViberCode::fromFields(const CodeObjectCommon& common, const QString& message,
                                                     const ValueMap& fields) {
    return std::make_shared<ViberCode>(common, FieldReader(fields).requiredText(phoneNumberKey), message);
}

ValueMap ViberCode::serializeFields() const { return {{phoneNumberKey, phoneNumber_}}; }

QString ViberCode::serializeCodeObjectDataType() const { return QStringLiteral("viber"); }

QString ViberCode::title() const { return customTitle().value_or(phoneNumber_); }

// The app link is rebuilt from the number on each call, even when the payload came from a message.
// With no actionUrl override, there is no web link to fall back to.
std::optional<QString> ViberCode::urlSchema() const { return prefix + phoneNumber_; }

ValueList ViberCode::contentProps() const { return {phoneNumber_}; }
