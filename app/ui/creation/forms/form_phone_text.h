#pragma once

#include "domain/creation/forms/phone_number_value.h"

#include <QString>

// The phone number of a phone field as the new record stores it.
namespace FormPhoneText {
// "+", the country's calling code and the national number as typed.
QString international(const PhoneNumberValue& phone);
}  // namespace FormPhoneText
