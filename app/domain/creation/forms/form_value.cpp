/*
 * Each accessor looks up its own kind with std::get_if, so it never throws; text() answers a null
 * QString for any other kind.
 */
#include "domain/creation/forms/form_value.h"

QString FormValue::text() const {
    const auto* text = std::get_if<QString>(&data_);
    return text ? *text : QString();
}

bool FormValue::flag() const {
    const auto* flag = std::get_if<bool>(&data_);
    return flag && *flag;
}

PhoneNumberValue FormValue::phone() const {
    const auto* phone = std::get_if<PhoneNumberValue>(&data_);
    return phone ? *phone : PhoneNumberValue{};
}
