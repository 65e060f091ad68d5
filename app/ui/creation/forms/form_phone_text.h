#pragma once

#include "domain/creation/forms/phone_number_value.h"

#include <QString>

// The phone number of a phone field as the new record stores it.
namespace FormPhoneText {
// The E.164 form, so a trunk "0" typed the national way is dropped; "+", the country's calling
// code and the national number as typed when the number cannot be read.
QString international(const PhoneNumberValue& phone);
}  // namespace FormPhoneText
