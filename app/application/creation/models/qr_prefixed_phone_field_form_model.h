#pragma once

#include "domain/creation/forms/phone_number_value.h"
#include <QString>

// The values of the Viber and WhatsApp forms.
struct QrPrefixedPhoneFieldFormModel {
    PhoneNumberValue phone = {QStringLiteral("US"), {}};

    bool operator==(const QrPrefixedPhoneFieldFormModel&) const = default;
};
