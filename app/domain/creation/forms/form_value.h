#pragma once

#include "domain/creation/forms/phone_number_value.h"

#include <QString>

#include <variant>

// The value of one form control: absent, a text, a yes/no value or a phone number.
class FormValue {
public:
    FormValue() = default;
    FormValue(QString text) : data_(std::move(text)) {}
    FormValue(const char* text) : data_(QString::fromUtf8(text)) {}
    FormValue(bool flag) : data_(flag) {}
    FormValue(PhoneNumberValue phone) : data_(std::move(phone)) {}

    bool isAbsent() const { return std::holds_alternative<std::monostate>(data_); }
    bool isText() const { return std::holds_alternative<QString>(data_); }
    bool isBool() const { return std::holds_alternative<bool>(data_); }
    bool isPhone() const { return std::holds_alternative<PhoneNumberValue>(data_); }

    // Each answers the empty or false value when the value is of another kind.
    QString text() const;
    bool flag() const;
    PhoneNumberValue phone() const;

    bool operator==(const FormValue&) const = default;

private:
    std::variant<std::monostate, QString, bool, PhoneNumberValue> data_;
};
