/*
 * Stores a phone number for WhatsApp and appends it to the class's prefix. The result is both the
 * default payload and the app link, and the record is read and written under one "phoneNumber"
 * key.
 */
#include "domain/codes/whatsapp_code.h"

#include "domain/codes/field_reader.h"

namespace {

const QString phoneNumberKey = QStringLiteral("phoneNumber");

}  // namespace

WhatsappCode::WhatsappCode(const CodeObjectCommon& common, QString phoneNumber, std::optional<QString> message)
    : CodeObjectType(common, message ? *message : prefix + phoneNumber), phoneNumber_(std::move(phoneNumber)) {}

std::shared_ptr<const WhatsappCode> WhatsappCode::fromFields(const CodeObjectCommon& common, const QString& message,
                                                     const ValueMap& fields) {
    return std::make_shared<WhatsappCode>(common, FieldReader(fields).requiredText(phoneNumberKey), message);
}

ValueMap WhatsappCode::serializeFields() const { return {{phoneNumberKey, phoneNumber_}}; }

QString WhatsappCode::serializeCodeObjectDataType() const { return QStringLiteral("whatsapp"); }

QString WhatsappCode::title() const { return customTitle().value_or(phoneNumber_); }

// The app link is rebuilt from the number on each call, whatever the payload holds.
std::optional<QString> WhatsappCode::urlSchema() const { return prefix + phoneNumber_; }

ValueList WhatsappCode::contentProps() const { return {phoneNumber_}; }
