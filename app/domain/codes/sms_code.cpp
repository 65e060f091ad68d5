/*
 * Builds SMS records from a list of numbers, an optional subject and an optional body. The payload
 * and the title use only the first number. The subject is stored and serialized but never enters
 * the payload.
 */
#include "domain/codes/sms_code.h"

#include "domain/codes/field_reader.h"

namespace {

const QString numbersKey = QStringLiteral("numbers");
const QString subjectKey = QStringLiteral("subject");
const QString bodyKey = QStringLiteral("body");

// A record always has a number; a stored list that lost it still builds, with an empty one.
QString firstNumber(const QStringList& numbers) { return numbers.value(0); }

QString payload(const SmsCode::Fields& fields) {
    // For example, numbers 123 and 456 with body hi give SMSTO:123:hi. Without a body the result
    // is SMSTO:123, and the second number is dropped.
    QString text = QStringLiteral("SMSTO:") + firstNumber(fields.numbers);
    if (fields.body)
        text += QLatin1Char(':') + *fields.body;
    return text;
}

}  // namespace

SmsCode::SmsCode(const CodeObjectCommon& common, Fields fields, std::optional<QString> message)
    : CodeObjectType(common, message ? *message : payload(fields)), fields_(std::move(fields)) {}

std::shared_ptr<const SmsCode> SmsCode::fromFields(const CodeObjectCommon& common, const QString& message,
                                                   const ValueMap& fields) {
    const FieldReader reader(fields);
    // The numbers list is required and must hold only text. The subject and body may be missing or
    // null.
    return std::make_shared<SmsCode>(
        common,
        Fields{reader.requiredTextList(numbersKey), reader.optionalText(subjectKey), reader.optionalText(bodyKey)},
        message);
}

ValueMap SmsCode::serializeFields() const {
    // Absent subject and body are still written under their keys.
    return {{numbersKey, fields_.numbers}, {subjectKey, fields_.subject}, {bodyKey, fields_.body}};
}

QString SmsCode::serializeCodeObjectDataType() const { return QStringLiteral("sms"); }

// With no custom title and an empty list, the title is an empty string.
QString SmsCode::title() const { return customTitle().value_or(firstNumber(fields_.numbers)); }

ValueList SmsCode::contentProps() const { return {fields_.numbers, fields_.subject, fields_.body}; }
